/*
 * Fetches the sound service once per enable, then loads and plays the clips in list order without
 * waiting between them.
 */
#include "core/PlaySoundOnEnable.h"

#include "core/AudioManager2.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<PlaySoundOnEnable>();
}

void PlaySoundOnEnable::onEnable() {
    AudioManager2* sound = AudioManager2::Instance();
    for (const std::string& clip : listAudioClip) sound->PlaySFX(engine::AudioClip::load(clip), "");
}

}  // namespace tunefall
