#pragma once
// The role-playing part's sound service: authored effect and music sources
// played by index. At most one music source plays after PlayBGM, because it
// stops the others first; asking again for the one already playing leaves it
// where it is. Indexes outside the lists do nothing.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"

namespace tunefall {

class AudioManager : public engine::Component {
public:
    // The last one that started.
    static inline engine::RunLocal<engine::Ref<AudioManager>> instance;

    std::vector<engine::Ref<engine::AudioSource>> sfx;
    std::vector<engine::Ref<engine::AudioSource>> bgm;

    void PlaySFX(int index);
    void PlayBGM(int index);
    void StopMusic();

    static void describe(engine::Schema<AudioManager>& s) {
        s.field("sfx", &AudioManager::sfx)
            .field("bgm", &AudioManager::bgm)
            .method("PlaySFX", &AudioManager::PlaySFX)
            .method("PlayBGM", &AudioManager::PlayBGM)
            .method("StopMusic", &AudioManager::StopMusic);
    }

protected:
    void onStart() override;
};

}  // namespace tunefall
