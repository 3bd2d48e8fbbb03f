/*
 * Plays authored sources by index, with sourceAt turning a bad index or an empty reference into
 * null for both lists.
 */
#include "core/AudioManager.h"

#include "engine/object/ComponentType.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<AudioManager>();

engine::AudioSource* sourceAt(const std::vector<engine::Ref<engine::AudioSource>>& sources, int index) {
    // The check comes before the cast, since -1 as an unsigned size would become a huge index.
    if (index < 0 || index >= static_cast<int>(sources.size())) return nullptr;
    return sources[static_cast<std::size_t>(index)].get();
}

}  // namespace

void AudioManager::onStart() { instance = this; }

void AudioManager::PlaySFX(int index) {
    if (engine::AudioSource* source = sourceAt(sfx, index)) {
        // Stopping first makes a repeated effect start again from its beginning.
        source->stop();
        source->play();
    }
}

void AudioManager::PlayBGM(int index) {
    engine::AudioSource* source = sourceAt(bgm, index);
    if (!source || source->isPlaying()) return;
    StopMusic();
    source->play();
}

void AudioManager::StopMusic() {
    for (const auto& source : bgm) {
        if (source) source->stop();
    }
}

}  // namespace tunefall
