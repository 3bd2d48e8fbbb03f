#include "rhythm/TimeMusicTrigger.h"

#include "engine/object/ComponentType.h"
#include "rhythm/GameControllerHooks.h"
#include "rhythm/MusicController.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<TimeMusicTrigger>();
}

void TimeMusicTrigger::onUpdate() {
    if (fired || !GameControllerHooks::currentMusicController) return;
    const MusicController* sequencer = GameControllerHooks::currentMusicController();
    if (!sequencer || sequencer->GetCurrentTimePlay() <= timeTrigger) return;
    fired = true;
    for (const auto& trigger : listTrigger) {
        if (trigger) trigger->Trigger();
    }
}

}  // namespace tunefall
