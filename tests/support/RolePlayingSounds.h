#pragma once
// What the role-playing part is heard playing: which effect and music
// sources of its sound service play now, and whether the map's music (the
// app-wide service) does.
#include <vector>

#include "core/AudioManager.h"
#include "core/AudioManager2.h"

namespace tunefall::test {

inline AudioManager& rolePlayingSound() { return *AudioManager::instance->get(); }

inline bool effectPlaying(int index) {
    const auto& sources = rolePlayingSound().sfx;
    const engine::AudioSource* source =
        index >= 0 && index < static_cast<int>(sources.size()) ? sources[static_cast<std::size_t>(index)].get() : nullptr;
    return source && source->isPlaying();
}

// The playing music sources of the role-playing service, by index.
inline std::vector<int> battleMusicPlaying() {
    std::vector<int> playing;
    const auto& sources = rolePlayingSound().bgm;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (sources[i] && sources[i]->isPlaying()) playing.push_back(static_cast<int>(i));
    }
    return playing;
}

inline bool fieldMusicPlaying() {
    const AudioManager2* sound = AudioManager2::instance->get();
    return sound && sound->bgmSource && sound->bgmSource->isPlaying();
}

// Every music source of both services that plays now.
inline int musicSourcesPlaying() { return static_cast<int>(battleMusicPlaying().size()) + (fieldMusicPlaying() ? 1 : 0); }

}  // namespace tunefall::test
