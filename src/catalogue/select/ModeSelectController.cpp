/*
 * Turns the mode screen's buttons into scene changes. The start handlers check isStarting, give
 * sound and overlay feedback, and call startStory or startFreePlay, which set the flag and run
 * MenuGate::enter as a routine. The gate's first callback puts the choices into the progression;
 * the second undoes the start by clearing the flag. A week try takes a detour through an
 * advertisement, and the callbacks hold the screen by Ref because it may be gone when they run.
 */
#include "catalogue/select/ModeSelectController.h"

#include "catalogue/MenuGate.h"
#include "catalogue/MenuToast.h"
#include "catalogue/select/WeekUnlock.h"
#include "core/AlphaLoading.h"
#include "core/AudioManager2.h"
#include "engine/object/ComponentType.h"
#include "platform/Analytics.h"
#include "platform/PlatformServices.h"
#include "rhythm/LevelController.h"
#include "services/AdsManager.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<ModeSelectController>();

AudioManager2* sound() { return AudioManager2::Instance(); }

void playAccept() {
    if (AudioManager2* audio = sound()) audio->PlaySFX(ModeSelectController::kAcceptSound, "");
}

void stopMusic() {
    if (AudioManager2* audio = sound()) audio->StopBGM();
}

void playMenuMusic() {
    if (AudioManager2* audio = sound()) audio->PlayBGMusic(ModeSelectController::kMenuMusic);
}

}  // namespace

// Ends a loading overlay that the scene change into this screen may have left up.
void ModeSelectController::onStart() {
    playMenuMusic();
    if (AlphaLoading* overlay = AlphaLoading::instance->get()) overlay->EndLoading();
}

void ModeSelectController::OnClickStoryMode() {
    playAccept();
    if (WeekSelect* panel = weekSelect.get()) panel->sceneObject().setActive(true);
}

void ModeSelectController::OnClickStartStoryMode() {
    LevelController* level = LevelController::Instance();
    // A closed week returns here without a sound; the week try does not ask isOpen.
    if (isStarting || !level || !WeekUnlock::isOpen(level->currentWeek)) return;
    stopMusic();
    playAccept();
    AlphaLoading::Instance()->StartLoading();
    startStory(false);
}

void ModeSelectController::OnClickTryWeekWithAds() {
    if (isStarting || isAwaitingReward) return;
    AdsManager* ads = AdsManager::ins->get();
    if (!ads) {
        onTryNotRewarded("No ads! Please try again later!");
        return;
    }
    // Set before the request, so a callback that runs at once can clear it and is not overwritten
    // afterwards.
    isAwaitingReward = true;
    stopMusic();
    const engine::Ref<ModeSelectController> self(this);
    // Builds one callback per message. If the screen is gone only the message is shown, since
    // there is no flag left to clear.
    const auto notRewarded = [self](const char* message) {
        return [self, message] {
            if (ModeSelectController* screen = self.get()) {
                screen->onTryNotRewarded(message);
            } else {
                showMenuToast(message);
            }
        };
    };
    ads->ShowRewardedAd(
        [self] {
            if (ModeSelectController* screen = self.get()) screen->onTryRewarded();
        },
        notRewarded("No ads! Please try again later!"), notRewarded("You skip ads! Finish ads to unlock character!"));
}

void ModeSelectController::onTryRewarded() {
    isAwaitingReward = false;
    // Free play checks only isStarting and may have begun during the advertisement; the reward
    // then starts nothing.
    if (isStarting) return;
    playAccept();
    AlphaLoading::Instance()->StartLoading();
    startStory(true);
    if (LevelController* level = LevelController::Instance()) {
        PlatformServices::analytics().designEvent("WeekSelect:TryWeek:" + std::to_string(level->currentWeek));
    }
}

void ModeSelectController::onTryNotRewarded(const char* message) {
    isAwaitingReward = false;
    showMenuToast(message);
    playMenuMusic();
}

void ModeSelectController::OnClickFreePlay() {
    if (isStarting) return;
    playAccept();
    AlphaLoading::Instance()->StartLoading();
    startFreePlay();
}

void ModeSelectController::HideWeekSelect() {
    if (WeekSelect* panel = weekSelect.get()) panel->sceneObject().setActive(false);
}

void ModeSelectController::startStory(bool tryWeek) {
    isStarting = true;
    const engine::Ref<ModeSelectController> self(this);
    startRoutine(MenuGate::enter(
        "Game",
        [self, tryWeek] {
            ModeSelectController* screen = self.get();
            LevelController* level = LevelController::Instance();
            if (!screen || !level) return;
            // Goes first so that the chosen difficulty is in the progression when StartGame runs.
            screen->takeDifficulty();
            level->StartGame(GameMode::StoryMode, "", tryWeek);
        },
        [self] {
            if (ModeSelectController* screen = self.get()) screen->isStarting = false;
            // The story paths stopped the music, so a failed start brings it back; free play never
            // stopped it and has no such step.
            playMenuMusic();
        }));
}

void ModeSelectController::startFreePlay() {
    isStarting = true;
    const engine::Ref<ModeSelectController> self(this);
    startRoutine(MenuGate::enter(
        "LevelSelect",
        [self] {
            if (ModeSelectController* screen = self.get()) screen->takeDifficulty();
        },
        [self] {
            if (ModeSelectController* screen = self.get()) screen->isStarting = false;
        }));
}

void ModeSelectController::takeDifficulty() const {
    LevelController* level = LevelController::Instance();
    // Without a carousel the progression keeps the difficulty it has.
    if (level && selectMode) level->gameDifficultMode = selectMode->currentDifficultMode;
}

}  // namespace tunefall
