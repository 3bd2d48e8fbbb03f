#include "rhythm/PlaySoundTrigger.h"

#include "core/AudioManager2.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/ComponentType.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<PlaySoundTrigger>();
}

void PlaySoundTrigger::Trigger() {
    AudioManager2* sound = AudioManager2::Instance();
    if (!sound) return;
    for (const std::string& name : listAudioClip) {
        // A missing clip is logged by the loader and skipped here.
        if (std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::load(name)) sound->PlaySFX(clip, "");
    }
}

}  // namespace tunefall
