#pragma once
// Tries a singer's animations from the keyboard: 1 selects sing mode, 2 miss
// mode, 0 neither; the arrow keys left, down, up and right stand for lanes 0
// to 3 (a tap in sing or miss mode, a hold from press to release otherwise).
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "rhythm/Character.h"

namespace tunefall {

using namespace engine;

class TestCharacterController : public Component {
public:
    Ref<Character> character;
    bool singMode = false;
    bool missMode = false;

    static void describe(Schema<TestCharacterController>& s) {
        s.field("singMode", &TestCharacterController::singMode).field("missMode", &TestCharacterController::missMode);
    }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void ReadModeKeys();
    void OnLaneKeyDown(int lane);
    void OnLaneKeyUp(int lane);
};

}  // namespace tunefall
