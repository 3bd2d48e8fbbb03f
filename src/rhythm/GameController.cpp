/*
 * Runs a song in the play scene, from building the stage through countdown, play and pause.
 * onStart sets up camera, stage, tap line and sequencer and then resets the run; startGame begins
 * a countdown, after which onUpdate lets the tiles fall. Two clocks drive a run: currentTimeMusic
 * holds back the start, and movingElapsed measures how long the tiles have moved and decides when
 * the music joins them. The view also pans between the singers, led by the tiles that reach the
 * line or, failing that, by a timer.
 */
#include "rhythm/GameController.h"

#include <cmath>

#include "core/AlphaLoading.h"
#include "core/AudioManager2.h"
#include "core/GameConstants.h"
#include "engine/log/Log.h"
#include "engine/math/ClampedNumber.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneQueries.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "platform/Analytics.h"
#include "platform/Haptics.h"
#include "platform/PlatformServices.h"
#include "rhythm/BoxBase.h"
#include "rhythm/Character.h"
#include "rhythm/GameUI.h"
#include "rhythm/HealthBar.h"
#include "rhythm/LevelController.h"
#include "rhythm/MapData.h"
#include "rhythm/MusicController.h"
#include "rhythm/PlayStage.h"
#include "rhythm/TextScoreBonusEffect.h"
#include "services/AdsManager.h"
#include "services/GameStatic.h"
#include "services/UserLocalData.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<GameController>();

constexpr float kCameraHalfHeightAtMaxAspect = 3.2f;
constexpr float kTestModeBottomLineY = -2.85f;
constexpr float kCountdownSeconds = 3;
constexpr float kFocusMoveSeconds = 0.5f;

}  // namespace

// The two parts are joined without a separator: song id "abc" and number 4 give "abc4". Without a
// level controller the number is 0.
std::string GameController::progressionName() const {
    LevelController* level = LevelController::Instance();
    return songID + std::to_string(level ? level->currentSongId : 0);
}

void GameController::onCreate() {
    THIS = this;
    if (GameStatic* hub = GameStatic::ins->get()) hub->gameController = this;
    Time::setTargetFrameRate(60);
}

void GameController::onStart() {
    // Both stay 1 when there is no camera, which makes scaleLayout's ratio 1 and leaves the layout
    // alone.
    float oldSize = 1, newSize = 1;
    fitCamera(oldSize, newSize);
    if (GameConstants::IS_TEST_MODE && bottom1Transform) {
        Vec3 at = bottom1Transform->localPosition();
        bottom1Transform->setLocalPosition({at.x, kTestModeBottomLineY, at.z});
    }
    // Music left over from the scene before stops here, ahead of the stage's
    // intro, which may start its own.
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
    LevelController* level = LevelController::Instance();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    if (!song) {
        Log::error("GameController: no current song to play; the play scene stays idle");
        return;
    }
    // The order from here on matters. initGame creates the tap line, scaleLayout moves it to its
    // final height, distanceMoving is measured from that height, and _Replay derives timeMoving
    // from the distance. Measuring earlier would make tiles and music meet at the wrong moment.
    initGame(*song);
    scaleLayout(oldSize, newSize);
    const float anchorY = defaulBoxPos.empty() || !defaulBoxPos[0] ? 0.0f : defaulBoxPos[0]->position().y;
    // The way a tile falls from the first anchor to the line: an anchor at y 5 and a line at y -2
    // give 7 units.
    distanceMoving = anchorY - tapLineWorldY();
    Log::info("distanceMoving :: " + std::to_string(distanceMoving));
    _Replay();
    if (AlphaLoading* overlay = AlphaLoading::instance->get()) overlay->EndLoading();
    if (gameUI) gameUI->UpdateScoreInfo();
    if (GameConstants::IS_BANNER_IN_GAME == 0) {
        if (AdsManager* ads = AdsManager::ins->get()) ads->hideBannerView();
    }
    PlatformServices::analytics().progressionEvent(ProgressionStatus::Start, {progressionName(), "", ""});
}

void GameController::fitCamera(float& oldSize, float& newSize) {
    Camera* camera = mainCamera.get();
    if (!camera) return;
    oldSize = camera->orthographicSize();
    // The orthographic size is half the visible height, so dividing by the aspect keeps half the
    // visible width at 3.2 units: an aspect of 0.5 gives a size of 6.4. Beyond the aspect cap the
    // size stops shrinking and wider screens see more at the sides.
    newSize = kCameraHalfHeightAtMaxAspect / std::min(camera->aspect(), GameConstants::MAX_CAMERA_ASPECT);
    camera->setOrthographicSize(newSize);
}

void GameController::scaleLayout(float oldSize, float newSize) {
    // Scaling by the change in camera size keeps things at the same fraction of the screen height:
    // from size 5 to 6, a y of -2.5 becomes -3.
    const float ratio = oldSize > 0 ? newSize / oldSize : 1.0f;
    if (bottom1Transform) bottom1Transform->setLocalPosition(bottom1Transform->localPosition() * ratio);
    if (topTransform) topTransform->setLocalPosition(topTransform->localPosition() * ratio);
    // Computed from the constant, not from the current position, so the result does not depend on
    // where createTapArea put the line.
    if (tTapArea) tTapArea->transform().setLocalPosition(Vec3{0, GameConstants::LINE_POSITION_Y, 0} * ratio);
    if (background) background->setLocalScale(background->localScale() * ratio);
}

void GameController::initGame(const Song& song, const std::string& /*unused*/, int /*unusedNumber*/) {
    songID = song.id;
    isDataSwap = song.isDataSwap;
    MusicController* music = musicController.get();
    if (!music) {
        Log::error("GameController: the play scene has no sequencer; nothing can be played");
        return;
    }
    music->Init(song, this);
    // Seconds without a change of focus before alternateFocus steps in. It needs the bpm, so it
    // comes after Init; at 120 bpm a beat counts for 0.5 seconds.
    focusPeriod = GameConstants::BEATS_PER_FOCUS_CHANGE * 60.0f / static_cast<float>(music->bpm);
    Log::info(" time change focus num " + std::to_string(focusPeriod) + " + bpm " + std::to_string(music->bpm) + " ");
    music->LoadMusic(song);
    // The stage comes before the tap area, which may use the stage's own template, and before the
    // note templates and singers are read from it below.
    buildStage(song);
    createTapArea();
    if (MapData* stage = mapData.get()) {
        if (stage->shortNote) boxSquarePrefab = stage->shortNote;
        if (stage->longNote) boxSquareLongPrefab = stage->longNote;
    }
    LevelController* level = LevelController::Instance();
    if (level && level->isSwapCharacter && song.IsSwapCharacterUnlocked() && mapData) {
        mapData->SwapCharacter();
    } else if (level) {
        // Clears a swap request that could not be met, because the song's swap is locked or there
        // is no stage, so the flag does not claim a swap that did not happen.
        level->isSwapCharacter = false;
    }
    // Follows the swap so that it reads the singers as the stage holds them afterwards.
    subscribeBeats();
    if (HealthBar* bar = healthBar.get()) {
        bar->onDie.add([this] { PreGameOver(); });
        bar->Reset(mapData.get());
    }
    if (!mapData || mapData->listStartAnimation.empty()) {
        isReadyToStart = true;
    } else {
        // While this is false startGame returns at once, so the song cannot begin during the
        // stage's opening animations.
        isReadyToStart = false;
        animationCoroutine = startRoutine(PlayStartAnimations());
    }
}

void GameController::buildStage(const Song& song) {
    if (!background) {
        mapData = findFirstActive<MapData>();
        return;
    }
    const std::string stageName = stageTemplateName(song);
    // The stage becomes a child of the background, so FocusCharacter pans the singers along with
    // it by moving the background alone.
    SceneObject* stage = instantiate(stageName, &background->sceneObject());
    if (!stage) {
        Log::error("GameController: the stage \"" + stageName + "\" is missing; playing without singers");
        return;
    }
    stage->setActive(true);
    mapData = stage->getComponent<MapData>();
    if (!mapData) {
        Log::error("GameController: the stage \"" + stageName + "\" has no MapData");
        return;
    }
    if (!mapData->textScoreBonusEffect) mapData->textScoreBonusEffect = findFirstActive<TextScoreBonusEffect>();
}

void GameController::createTapArea() {
    std::shared_ptr<const Template> tapTemplate = mapData && mapData->tapArea ? mapData->tapArea : gDefaultTapArea;
    if (!tapTemplate) {
        Log::error("GameController: no tap line template; touches cannot be judged");
        return;
    }
    SceneObject* tapArea = instantiate(*tapTemplate, &sceneObject());
    if (!tapArea) return;
    tapArea->transform().setPosition({0, GameConstants::LINE_POSITION_Y, 0});
    tapArea->transform().setLocalRotation(0);
    tTapArea = tapArea;
    listTouchEffect.clear();
    for (ImageAnimate* key : tapArea->getComponentsInChildren<ImageAnimate>(true)) listTouchEffect.push_back(key);
}

// Adds the beat receivers without removing earlier ones, so a second call on the same sequencer
// would make singers and decorations react twice per beat.
void GameController::subscribeBeats() {
    MusicController* music = musicController.get();
    MapData* stage = mapData.get();
    if (!music) return;
    auto subscribe = [music](Character* singer) {
        if (!singer) return;
        // The listener holds a weak reference, so a singer destroyed before the sequencer is
        // skipped rather than called.
        Ref<Character> weak = singer;
        music->onBPMTick.add([weak](int bpm) {
            if (weak) weak->Idle(bpm);
        });
    };
    if (tTapArea) music->listTick.push_back(tTapArea);
    if (!stage) return;
    subscribe(stage->myPlayer.get());
    subscribe(stage->opPlayer.get());
    music->listTick.push_back(&stage->sceneObject());
    for (const Ref<SceneObject>& decoration : stage->listTick) music->listTick.push_back(decoration);
    // On some stages the girlfriend is the opponent; subscribing her again would call Idle twice
    // per tick.
    if (stage->girlFriendPlayer && stage->girlFriendPlayer != stage->opPlayer) subscribe(stage->girlFriendPlayer.get());
}

// Resets a run without starting it. onStart uses it too, so the first run is also added to the
// play count. distanceMoving must be set by then, since the speed reset divides it.
void GameController::_Replay() {
    resetSpeed();
    ClearBoxes(true);
    passedBoxCount = 0;
    score = 0;
    if (UserLocalData* progress = UserLocalData::Instance()) progress->countNumberTimePlaySongs();
    if (GameStatic* hub = GameStatic::ins->get()) hub->numberRevival = 0;
    isRevival = false;
    combo = 0;
    missCount = 0;
}

void GameController::replay() {
    _Replay();
    if (musicController) musicController->SetCanStartGame(true);
}

// With true the pooled tiles are destroyed, with false they are released to their pools. Either
// way the clocks and the container's offset go back to zero together: they describe the same
// travel, and resetting one alone would put tiles and music out of step.
void GameController::ClearBoxes(bool destroyAll) {
    for (SceneObjectPool* pool : {&boxSquarePool, &boxSquareLongPool, &boxNumPool}) {
        if (destroyAll) {
            pool->DestroyAll();
        } else {
            pool->ReleaseAll();
        }
    }
    if (musicController) musicController->resetData();
    movingElapsed = 0;
    currentTimeMusic = 0;
    spawnedBoxCount = 0;
    boxInScreenCount = 0;
    if (boxsContainer) boxsContainer->transform().setLocalPosition(Vec3::zero());
    heldBoxes.clear();
    for (std::vector<LaneTile>& lane : laneTiles_) lane.clear();
}

namespace {
float speedMultiple() {
    LevelController* level = LevelController::Instance();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    return song ? song->GetSpeedMultiple(level->gameDifficultMode) : 1.0f;
}
}  // namespace

float GameController::GetTrueSpeed() const {
    const float offset = musicController ? musicController->levelData.speedOffset : 0.0f;
    return GameConstants::DEFAULT_BOX_SPEED + offset;
}

void GameController::resetSpeed() { ChangeSpeed(GetTrueSpeed() * speedMultiple()); }

void GameController::ChangeSpeed(float speed) {
    boxSpeed = speed;
    // Seconds a tile needs to reach the line: 7 units at speed 3.5 take 2. A speed of 0 gives 0
    // instead of a division by zero. Changing distanceMoving later does not update this value.
    timeMoving = speed != 0 ? distanceMoving / speed : 0.0f;
    Log::info("speed change :: " + std::to_string(speed) + " - timeMoving :: " + std::to_string(timeMoving) +
              " - distanceMoving :: " + std::to_string(distanceMoving) +
              "--- speed multiple : " + std::to_string(speedMultiple()));
}

int GameController::GetScoreBonusBySpeed() const {
    // Whole units of speed above the default count: 1.7 above gives 1, and a slower speed gives 0
    // rather than a penalty.
    return clampedInt(std::floor(std::max(0.0f, boxSpeed - GameConstants::DEFAULT_BOX_SPEED)), "Score bonus by speed");
}

int GameController::GetScoreBonusByGameSpeed() const {
    // Ten points per unit of speed above 1: a game speed of 1.5 gives 5. Unlike the bonus above it
    // is not held at zero, so 0.5 gives -5.
    return clampedInt((gameSpeed - 1.0) * 10, "Score bonus by game speed");
}

bool GameController::changeGameSpeed(float speed) {
    if (speed <= 0 || speed == gameSpeed) return false;
    // Game time and music playback get the same factor, so the song keeps pace with the tiles. The
    // result is false when nothing was changed.
    Time::setTimeScale(speed);
    gameSpeed = speed;
    if (musicController && musicController->musicPlayer) musicController->musicPlayer->ChangePlaybackSpeed(speed);
    return true;
}

void GameController::onUpdate() {
    if (!isPlaying()) return;
    const float delta = Time::deltaTime();
    currentTimeMusic += delta;
    focusTimer += delta;
    if (currentTimeMusic > static_cast<float>(timeWaitBeforStart)) {
        movingElapsed += delta;
        keepMusicWithTiles();
        // Notes are spawned timeMoving ahead of the music. With timeMoving 2, a tile due at music
        // time 5 must appear at music time 3, where this gives 3 + 2 = 5. Before the music starts
        // there is no play time to read, so the tiles' own clock serves, and the two agree when
        // the music starts at 0.
        generateUntilTime = movingElapsed < timeMoving || !musicController
                                ? movingElapsed
                                : musicController->GetCurrentTimePlay() + timeMoving;
        GenerateNotes();
        if (boxsContainer) boxsContainer->transform().translate(Vec3{0, -1, 0} * (boxSpeed * delta));
        // Touches are judged after the container has moved, against the positions of this frame.
        touchPass();
        if (musicController && musicController->CheckEndSong()) OnSongEnd();
    }
    // Asked again because the touches or the song's end may have changed the state during this
    // frame.
    if (isPlaying()) alternateFocus();
}

// Music time 0 is the moment the tiles have moved timeMoving: started at the
// exact offset, a tile due at music time t meets the line at t, whatever the
// frame boundaries, and a paused or revived song picks up where the tiles are.
void GameController::keepMusicWithTiles() {
    MusicController* music = musicController.get();
    if (!music || movingElapsed < timeMoving || music->IsMusicPlaying()) return;
    // If a frame lands at 2.016 seconds with timeMoving 2, the music starts 0.016 seconds in
    // rather than at 0, which makes up for the late frame.
    music->PlayMusicAt(movingElapsed - timeMoving);
}

void GameController::startGame(int mode) {
    if (!isReadyToStart || songLoadFailed) return;
    if (!musicController || !musicController->CanStartGame()) return;
    if (gameUI) gameUI->EndAnimation();
    isStarted = true;
    bool resume = false;
    // Mode 0 continues the run if it was revived; other modes let the sequencer produce notes and
    // take the countdown as a fresh start.
    if (mode == 0) {
        resume = isRevival;
    } else {
        musicController->SetCanGenerateNextNote(true);
    }
    beginCountdown(resume);
}

// A new countdown replaces one still running, so two can never both set PLAYING.
void GameController::beginCountdown(bool resume) {
    stopRoutine(countdownRoutine_);
    stopRoutine(beginPlayRoutine_);
    countdownRoutine_ = startRoutine(Countdown(resume));
}

Routine GameController::Countdown(bool resume) {
    co_await wait::endOfFrame();
    // A fresh start lets the tiles go before the count is over, so that the music comes in at its
    // end: with timeMoving 2 they start after 1 second and reach the line at 3. On a resume the
    // tiles are already on their way, so the full 3 seconds pass first.
    const float delay = resume ? kCountdownSeconds : std::fabs(kCountdownSeconds - timeMoving);
    beginPlayRoutine_ = startRoutine(BeginPlay(delay, resume));
    if (gameUI) gameUI->StartGameCount();
}

// The music is not started here: the frame loop starts or resumes it on the
// tiles' clock (keepMusicWithTiles).
Routine GameController::BeginPlay(float delay, bool resume) {
    co_await wait::seconds(delay);
    // A pause during the wait wins; ResumeGame then begins a new countdown.
    if (gameState == GameState::PAUSE) co_return;
    gameState = GameState::PLAYING;
    // Puts the clock right at the threshold onUpdate compares with, so the tiles move from the
    // next frame that adds time. A resumed run keeps its clock.
    if (!resume) currentTimeMusic = static_cast<float>(timeWaitBeforStart);
}

// A song that has ended or been lost is no longer paused: its flow goes on.
void GameController::PauseGame() {
    if (gameState == GameState::GAME_OVER || gameState == GameState::PRE_GAME_OVER) return;
    gameState = GameState::PAUSE;
    if (musicController) musicController->PauseMusic();
}

void GameController::ResumeGame() {
    // Leaves PAUSE first, as BeginPlay gives up when it finds that state after its wait.
    gameState = GameState::PREPARING;
    if (isStarted) {
        // Tiles that have moved mean a run to continue; a pause during the very first countdown
        // leaves movingElapsed at 0 and leads to a fresh start.
        beginCountdown(movingElapsed > 0);
    } else {
        startGame(1);
    }
}

// Only while the play screen is the one on show: a scene's hub may say the
// player is in its menus instead.
void GameController::onApplicationPause(bool paused) {
    const GameStatic* hub = GameStatic::ins->get();
    // Without a hub the play screen is taken to be the one on show.
    if (hub && hub->currentScreen != ScreenType::GAME_SCREEN) return;
    if (paused && isPlaying()) {
        PauseGame();
    } else if (!paused && gameState == GameState::PAUSE) {
        ResumeGame();
    }
}

void GameController::onDestroy() {
    Tweens::kill(static_cast<const Object*>(this));
    if (musicController) musicController->Dispose();
}

float GameController::tapLineWorldY() const {
    return tTapArea ? tTapArea->transform().position().y : GameConstants::LINE_POSITION_Y;
}

float GameController::containerWorldY() const {
    return boxsContainer ? boxsContainer->transform().position().y : 0.0f;
}

Character* GameController::singerOf(bool opponent) const {
    MapData* stage = mapData.get();
    if (!stage) return nullptr;
    return opponent ? stage->opPlayer.get() : stage->myPlayer.get();
}

void GameController::FocusCharacter(Character* singer) {
    // Restarting the timer on each focus change means alternateFocus acts only after a full
    // focusPeriod without one.
    focusTimer = 0;
    focusedCharacter = singer;
    Transform* stage = background.get();
    if (!stage) return;
    if (!singer) {
        Tweens::moveX(*stage, 0, kFocusMoveSeconds);
        return;
    }
    // Ends a pan still under way, so two tweens do not pull the background to different places.
    Tweens::kill(static_cast<const Object*>(stage));
    const bool isPlayer = mapData && mapData->myPlayer == singer;
    Vec3 reference = isPlayer ? singer->GetLeftPosition() : singer->GetRightPosition();
    // A singer's own focus point steers the view in both directions; without one only x counts,
    // and y 0 leaves the height unchanged.
    reference = singer->focusCameraTranform ? singer->focusCameraTranform->position() : Vec3{reference.x, 0, 0};
    const Vec3 at = stage->position();
    // Moves the background against the singer's offset to bring the focus point to the middle:
    // with the background at x 1 and the point at x 4 the target is -3, and the point, moving
    // along by -4, ends at 0.
    Tweens::move(*stage, {at.x - reference.x, at.y - reference.y, 0}, kFocusMoveSeconds);
}

// Tells whether a tile has come down to the tap line. The first call that finds it there also
// mutes the vocals or changes the focus where needed; the tile's flag makes later calls return
// true without repeating that.
bool GameController::isTriggerPerfect(BoxBase& tile) {
    if (tapLineWorldY() < tile.transform().position().y) return false;
    if (tile.isTriggerPerfect) return true;
    BoxBase* previous = tile.previousBox.get();
    BoxBase* next = tile.nextBox.get();
    // The vocals go silent when this tile and the one before it are both untouched; a single
    // untouched tile after a touched one leaves them on.
    if (!tile.isTouched && previous && !previous->isTouched) setVocalVolume(0);
    const double now = Time::timeSinceLevelLoad();
    const bool longEnoughSinceSwitch = now - lastFocusSwitchTime > GameConstants::MIN_TIME_CHANGE_FOCUS;
    // Looks for a pause before the other singer's part: the gap to the next tile must be long
    // enough, and so must the time since the last switch. The view then pans during the gap
    // instead of when that tile arrives.
    const bool switchAhead = next && next->isOpponent != tile.isOpponent && longEnoughSinceSwitch &&
                             next->transform().localPosition().y - tile.transform().localPosition().y >
                                 GameConstants::MIN_DISTANCE_CHANGE_FOCUS;
    // The first tile has no predecessor and sets the focus regardless of the time limit, on the
    // singer of the tile after it if there is one.
    if (!previous || switchAhead) {
        const BoxBase& target = next ? *next : tile;
        focusOnOpponent = target.isOpponent;
        FocusCharacter(singerOf(target.isOpponent));
        lastFocusSwitchTime = now;
    } else if (tile.isOpponent != focusOnOpponent && longEnoughSinceSwitch) {
        FocusCharacter(singerOf(tile.isOpponent));
        lastFocusSwitchTime = now;
        focusOnOpponent = tile.isOpponent;
    }
    tile.isTriggerPerfect = true;
    return true;
}

void GameController::alternateFocus() {
    if (focusTimer <= focusPeriod) return;
    MapData* stage = mapData.get();
    if (!stage) {
        focusTimer = 0;
        return;
    }
    // Whoever is in focus other than the player, or nobody at all, is followed by the player. The
    // call also restarts focusTimer.
    FocusCharacter(focusedCharacter == stage->myPlayer ? stage->opPlayer.get() : stage->myPlayer.get());
}

void GameController::setVocalVolume(float volume) {
    if (musicController && musicController->musicPlayer) musicController->musicPlayer->SetVolume(true, volume);
}

}  // namespace tunefall
