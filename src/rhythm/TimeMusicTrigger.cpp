/*
 * Compares the live controller's music time with timeTrigger each frame and runs the list once it
 * is past. Frames without a controller or sequencer are skipped, and the check goes on.
 */
#include "rhythm/TimeMusicTrigger.h"

#include "engine/object/ComponentType.h"
#include "rhythm/GameController.h"
#include "rhythm/MusicController.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<TimeMusicTrigger>();
}

void TimeMusicTrigger::onUpdate() {
    if (fired) return;
    const GameController* controller = GameController::THIS->get();
    const MusicController* sequencer = controller ? controller->musicController.get() : nullptr;
    if (!sequencer || sequencer->GetCurrentTimePlay() <= timeTrigger) return;
    // Set even when the list is empty, which ends the polling.
    fired = true;
    for (const auto& trigger : listTrigger) {
        if (trigger) trigger->Trigger();
    }
}

}  // namespace tunefall
