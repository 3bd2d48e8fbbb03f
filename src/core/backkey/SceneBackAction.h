#pragma once
// What the back key does on a screen: its authored calls (go back through the
// scene history, ask before quitting...) become the base of the back-key
// stack while the screen lives, and the screen's event system is handed to
// the touch guard, so the guard a back press raises really blocks its
// buttons.
#include <cstdint>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Schema.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/UIEvent.h"

namespace tunefall {

using namespace engine;

class SceneBackAction : public Component {
public:
    SceneBackAction() : onBack_(&onBackCalls_) {}

    UIEvent<>& onBack() { return onBack_; }

    static void describe(Schema<SceneBackAction>& s) { s.field("onBack", &SceneBackAction::onBackCalls_); }

protected:
    void onStart() override;
    void onDestroy() override;

private:
    std::vector<PersistentCall> onBackCalls_;
    UIEvent<> onBack_;
    std::uint32_t backKeyId_ = 0;
};

}  // namespace tunefall
