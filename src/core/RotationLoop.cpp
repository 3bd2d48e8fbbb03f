/*
 * Starts a single tween that runs from the current angle to 360 degrees beyond it, so each restart
 * meets the same orientation.
 */
#include "core/RotationLoop.h"

#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<RotationLoop>();
}

void RotationLoop::onStart() {
    // At the default 10 seconds per turn, 10000 turns last 100000 seconds, nearly 28 hours.
    Tweens::localRotate(transform(), transform().localRotation() + 360, timePerLoop)
        .ease(Ease::Linear)
        .loops(kTurns, LoopType::Restart);
}

}  // namespace tunefall
