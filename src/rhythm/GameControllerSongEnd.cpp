// What follows a song's play: the song's end (scored once, flagged cleared,
// the next song unlocked and played in a fresh load of "Game", or the way back
// to the overworld), the defeat with its lose sequence, the revival and the
// game over. Every scene change passes an interstitial opportunity behind the
// loading overlay; whatever the advertisement does, the scene change happens.
//
// The song's score reaches the run exactly once: at the song's end
// (NextLevel) or at the game over, never at a revival.
//
// A scene change behind an interstitial goes ahead exactly once: the
// mediation answers every request with shown(false), or with shown(true) and
// later closed, so either the shown-callback or the closed-callback lets it go.
#include <functional>

#include "catalogue/select/WeekUnlock.h"
#include "core/AlphaLoading.h"
#include "core/AudioManager2.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "platform/Analytics.h"
#include "platform/Haptics.h"
#include "platform/PlatformServices.h"
#include "rhythm/GameController.h"
#include "rhythm/GameUI.h"
#include "rhythm/LevelController.h"
#include "rhythm/MapData.h"
#include "rhythm/MusicController.h"
#include "rhythm/PlayStage.h"
#include "services/AdsManager.h"
#include "services/GameStatic.h"
#include "services/UserLocalData.h"

namespace tunefall {
namespace {

constexpr float kBeforeLoadingSeconds = 1;
constexpr float kBeforeAdSeconds = 0.6f;
constexpr float kBeforeLeavingSeconds = 1;

SceneManager* sceneManager() {
    Engine* engine = Engine::current();
    return engine ? &engine->scenes() : nullptr;
}

void loadScene(const std::string& name) {
    if (SceneManager* scenes = sceneManager()) scenes->loadScene(name);
}

void startLoadingOverlay() {
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading();
}

void stopBackgroundMusic() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
}

void showBanner() {
    if (AdsManager* ads = AdsManager::ins->get()) ads->showBannerView();
}

// Offers an interstitial on the way out of the play scene, then runs `go`
// once: at once when none is shown, after it closes when one is. Without an
// advertisement service the way out is never blocked.
void passInterstitial(std::function<void()> go) {
    AdsManager* ads = AdsManager::ins->get();
    if (!ads) {
        go();
        return;
    }
    ads->ShowAdsAndLoading(
        true,
        [go](bool shown) {
            if (!shown) go();
        },
        go);
}

}  // namespace

void GameController::OnSongEnd() {
    Log::info("Song end. Start bonus time");
    gameState = GameState::PRE_GAME_OVER;
    if (!mapData || mapData->listEndAnimation.empty()) {
        isReadyToStart = true;
        NextLevel();
        return;
    }
    isReadyToStart = false;
    animationCoroutine = startRoutine(PlayEndAnimations());
}

void GameController::NextLevel() {
    gameState = GameState::PRE_GAME_OVER;
    PlatformServices::analytics().progressionEvent(ProgressionStatus::Complete, {progressionName(), "", ""}, score);
    LevelController* level = LevelController::Instance();
    if (level) level->AddScore(score);
    if (UserLocalData* progress = UserLocalData::Instance()) progress->SetFlagCleared(songID, 1);
    const Song* next = level ? level->NextSong() : nullptr;
    if (!next) {
        const Song* last = level ? level->GetCurrentSong() : nullptr;
        if (last && level->gameMode == GameMode::StoryMode) WeekUnlock::weekCleared(last->week, *level);
        GoToMap();
        return;
    }
    if (level->CanUnlockSong()) GameStatic::setSongStatus(next->id, 1);
    startRoutine(NextLevelRoutine());
}

Routine GameController::NextLevelRoutine() {
    SceneManager* scenes = sceneManager();
    if (!scenes) co_return;
    SceneLoad load = scenes->loadSceneAsync(kPlaySceneName);
    load.setAllowSceneActivation(false);
    co_await wait::seconds(kBeforeLoadingSeconds);
    startLoadingOverlay();
    co_await wait::seconds(kBeforeAdSeconds);
    stopBackgroundMusic();
    passInterstitial([load]() mutable {
        load.setAllowSceneActivation(true);
        startLoadingOverlay();
    });
    startLoadingOverlay();
}

void GameController::GoToMap() {
    const UserLocalData* progress = UserLocalData::Instance();
    leaveFor(progress ? progress->CurrentPlayerScene() : UserLocalData::kDefaultPlayerScene);
}

std::string GameController::homeSceneName() const {
    LevelController* level = LevelController::Instance();
    const bool story = !level || level->gameMode == GameMode::StoryMode;
    return story ? "Home" : "LevelSelect";
}

void GameController::GoToHome() { leaveFor(homeSceneName()); }

void GameController::SongLoadFailed(SongLoadProblem problem) {
    if (songLoadFailed) return;
    songLoadFailed = true;
    Log::error("The song cannot be played :: " + songID);
    if (animationCoroutine.isRunning()) stopRoutine(animationCoroutine);
    if (musicController) musicController->PauseMusic();
    if (SongLoadError* panel = songLoadError.get()) panel->Show(problem);
}

// No advertisement on this way out: the player never got to play.
void GameController::LeaveAfterLoadError() {
    stopBackgroundMusic();
    startLoadingOverlay();
    loadScene(homeSceneName());
}

void GameController::leaveFor(std::string sceneName) {
    stopBackgroundMusic();
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX("gameOverEnd", "");
    startLoadingOverlay();
    showBanner();
    startRoutine(LeaveRoutine(std::move(sceneName)));
}

Routine GameController::LeaveRoutine(std::string sceneName) {
    co_await wait::seconds(kBeforeLeavingSeconds);
    passInterstitial([sceneName] { loadScene(sceneName); });
}

void GameController::ReloadScene() {
    stopBackgroundMusic();
    if (musicController) musicController->PauseMusic();
    loadScene(std::string(kPlaySceneName));
}

void GameController::PreGameOver() {
    if (songID == "tutorial") return;
    Log::info("PreGameOver");
    gameState = GameState::GAME_OVER;
    boxNumPool.ReleaseAll();
    isReadyToStart = false;
    animationCoroutine = startRoutine(PlayLoseAnimations());
    if (musicController) musicController->PauseMusic();
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlayBGMusic("gameOver");
    PlatformServices::analytics().progressionEvent(ProgressionStatus::Fail, {progressionName(), "", ""}, score);
    PlatformServices::haptics().playImpact(HapticImpact::Heavy);
}

// Back to PREPARING for the countdown, so that the pause button works in it
// as in any other countdown.
void GameController::Revival() {
    if (GameStatic* hub = GameStatic::ins->get()) hub->numberRevival += 1;
    if (healthBar) healthBar->RefillFull();
    gameState = GameState::PREPARING;
    startGame(0);
}

void GameController::gameOver() {
    Log::info("GameOver");
    gameState = GameState::GAME_OVER;
    if (gGameOver) gGameOver->setActive(true);
    if (LevelController* level = LevelController::Instance()) level->AddScore(score);
    showBanner();
}

}  // namespace tunefall
