#pragma once
// Turns its object round its depth axis, one full turn per `timePerLoop`.
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

using namespace engine;

class RotationLoop : public Component {
public:
    static constexpr int kTurns = 10000;
    float timePerLoop = 10;

    static void describe(Schema<RotationLoop>& s) { s.field("timePerLoop", &RotationLoop::timePerLoop); }

protected:
    void onStart() override;
};

}  // namespace tunefall
