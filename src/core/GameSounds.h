#pragma once
// The song-list screen's sound set: one source for effects, one for music,
// and authored clips (packaged names such as "Audio/gameOver") played on them
// as one-shots. The list's music and sound switches ("music", "sound") set the
// two volumes when it starts, and only let through what the settings panel's
// switches ("isBgMusicOn", "isSfxOn") allow.
#include <string>
#include <vector>

#include "core/BGMusic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"

namespace tunefall {

class GameSounds : public engine::Component {
public:
    static constexpr std::size_t kBoxTriggerClips = 13;

    // The last one created.
    static inline engine::RunLocal<engine::Ref<GameSounds>> ins;

    engine::Ref<engine::AudioSource> audioSound;
    engine::Ref<engine::AudioSource> audioMusic;
    std::vector<std::string> boxTrigger;
    std::string buttonClick;
    std::string gameMusic;
    std::string addBallMusic;
    std::string gameOver;
    std::string newSong;
    // Entry n - 1 for n stars.
    std::vector<std::string> starResult;
    engine::Ref<BGMusic> bgMusic;

    void setMusic(bool on);
    void setSound(bool on);
    void playStarResult(int stars);
    void playNewSong();
    void playNewBallAdded();
    void playGameOver();
    void playBoxTriggerSound(int number);
    void playButtonClick();
    void playGameMusic();
    void playMenuMusic();

    // The boxTrigger entry that a tile number plays.
    static int boxTriggerIndex(int number);

    static void describe(engine::Schema<GameSounds>& s) {
        s.field("audioSound", &GameSounds::audioSound)
            .field("audioMusic", &GameSounds::audioMusic)
            .field("boxTrigger", &GameSounds::boxTrigger)
            .field("buttonClick", &GameSounds::buttonClick)
            .field("gameMusic", &GameSounds::gameMusic)
            .field("addBallMusic", &GameSounds::addBallMusic)
            .field("gameOver", &GameSounds::gameOver)
            .field("newSong", &GameSounds::newSong)
            .field("starResult", &GameSounds::starResult)
            .field("bgMusic", &GameSounds::bgMusic);
    }

protected:
    void onCreate() override;
    void onStart() override;

private:
    void playOneShot(const std::string& clipName);
};

}  // namespace tunefall
