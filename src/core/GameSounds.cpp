/*
 * Plays the song list's effects through one source and controls its music through another. Every
 * clip goes through playOneShot, which does nothing without a source or a name, so screens may
 * leave clips unassigned. On start the saved switches are turned into volumes.
 */
#include "core/GameSounds.h"

#include <array>

#include "catalogue/home/SettingController.h"
#include "engine/object/ComponentType.h"
#include "services/GameStatic.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<GameSounds>();

// Upper bounds (inclusive) of the bands from tile number 10 on, and their entries.
constexpr std::array<std::pair<int, int>, 6> kBands{{{14, 6}, {19, 7}, {29, 8}, {39, 9}, {49, 10}, {69, 11}}};
constexpr int kLastEntry = 12;
constexpr int kSmallNumberEntry = 5;

}  // namespace

void GameSounds::onCreate() { ins = this; }

void GameSounds::onStart() {
    setMusic(GameStatic::isMusicEnale());
    setSound(GameStatic::isSoundEnale());
}

// The list's own switches, under the settings panel's, which govern every screen.
void GameSounds::setMusic(bool on) {
    // Switching off only sets the volume to zero; the source is not stopped. The panel's switch is
    // read at this moment, so a later change there needs another call.
    if (audioMusic) audioMusic->setVolume(on && SettingController::isBgMusicOn() ? 1.0f : 0.0f);
}

void GameSounds::setSound(bool on) {
    if (audioSound) audioSound->setVolume(on && SettingController::isSfxOn() ? 1.0f : 0.0f);
}

void GameSounds::playStarResult(int stars) {
    // Results outside the authored list, including zero stars, stay silent.
    if (stars < 1 || stars > static_cast<int>(starResult.size())) return;
    playOneShot(starResult[static_cast<std::size_t>(stars - 1)]);
}

void GameSounds::playNewSong() { playOneShot(newSong); }
void GameSounds::playNewBallAdded() { playOneShot(addBallMusic); }
void GameSounds::playGameOver() { playOneShot(gameOver); }

int GameSounds::boxTriggerIndex(int number) {
    if (number >= 1 && number <= 5) return number - 1;
    // Zero and negative numbers also land here, since only 1 to 5 returned above.
    if (number <= 9) return kSmallNumberEntry;
    // The bounds must stay in ascending order because the first match wins: 45 passes 14, 19, 29
    // and 39 and stops at 49, giving entry 10, while 70 passes them all.
    for (const auto& [upTo, entry] : kBands) {
        if (number <= upTo) return entry;
    }
    return kLastEntry;
}

void GameSounds::playBoxTriggerSound(int number) {
    const auto index = static_cast<std::size_t>(boxTriggerIndex(number));
    if (index < boxTrigger.size()) playOneShot(boxTrigger[index]);
}

void GameSounds::playButtonClick() {
    if (bgMusic) bgMusic->playNextNote();
}

void GameSounds::playGameMusic() {
    if (audioMusic) audioMusic->stop();
}

// The menu keeps whatever music the sound service plays.
void GameSounds::playMenuMusic() {}

void GameSounds::playOneShot(const std::string& clipName) {
    if (!audioSound || clipName.empty()) return;
    if (auto clip = engine::AudioClip::load(clipName)) audioSound->playOneShot(clip);
}

}  // namespace tunefall
