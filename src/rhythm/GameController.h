#pragma once
// The play controller of the scene "Game": sets up the song's stage, runs the
// start countdown and, while PLAYING, the frame loop (play clock, spawning,
// scrolling the tile container, the touch pass, the end-of-song check and the
// camera alternation).
//
// Timing invariant: a tile reaches the tap line when the music time equals
// its start time + DELAY_TIME_PLAY_MUSIC + DELAY_TIME_DEFAULT + the note
// delay. Tiles are placed in container coordinates at spawn and only the
// container moves, by boxSpeed times the frame delta (never clamped), so a
// long frame moves every tile exactly as far as the music went on.
//
// Order invariant: the tile container is a child of the controller's object,
// so in every frame the controller scrolls and judges before any tile takes
// its own step.
//
// Judgement invariant: a new touch is judged against where the tiles were
// when it happened (its platform timestamp), not where the frame that reads
// it finds them: tiles move linearly with time, so the tap line is taken
// boxSpeed x (the touch's age in game time) lower against them. Ratings,
// scores and the hit tests are the same formulas at that moment, whatever
// the frame rate.
//
// Lane invariant: the tiles in play are kept per lane from the lowest up, so
// a touch looks only at the few tiles of its lanes near the tap line; the
// container only scrolls, so the lowest tile in the container is the lowest
// on screen.
//
// Clock invariant: the music follows the tiles' own clock. Whenever the
// tiles move and the music is not playing, the frame loop starts it at
// movingElapsed - timeMoving (once that is not negative), so a pause, a
// resume or a revival at any moment leaves tiles and music in step.
//
// Sequence invariant: a stage sequence's done-step runs exactly once, either
// at the sequence's end or through skipAction, which is cleared when taken.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ImageAnimate.h"
#include "core/SceneObjectPool.h"
#include "engine/core/RunLocal.h"
#include "engine/input/Input.h"
#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"
#include "rhythm/BonusState.h"
#include "rhythm/GameState.h"
#include "rhythm/GameUI.h"
#include "rhythm/HealthBar.h"
#include "rhythm/MusicController.h"
#include "rhythm/SongLevelFile.h"
#include "rhythm/SongLoadError.h"

namespace tunefall {

using namespace engine;

class BoxBase;
class Character;
class MapData;

class GameController : public Component {
public:
    static inline RunLocal<Ref<GameController>> THIS;
    // Set from the debug console: health never falls.
    static inline RunLocal<bool> notDie{false};

    static constexpr float DEFAULT_BOX_SIZE_OF_NOTE_SINGLE = 2.8f;
    static constexpr int NUMBER_NOTE_BONUS = 150;
    static constexpr int TOTAL_NOTE_ABS_PER_SONG = 400;
    static constexpr float PERFECT_DISTANCE = 1;
    static constexpr float GOOD_DISTANCE = 2;
    static constexpr float COOL_DISTANCE = 4;

    // Authored in the scene.
    Ref<SceneObject> boxsContainer;
    std::shared_ptr<const Template> boxSquarePrefab;
    std::shared_ptr<const Template> boxSquareLongPrefab;
    std::shared_ptr<const Template> boxNumTxtPrefab;
    std::shared_ptr<const Template> touchEffectPrefab;
    std::vector<Ref<Transform>> defaulBoxPos;
    Ref<Camera> mainCamera;
    Ref<Transform> bottom1Transform;
    Ref<Transform> topTransform;
    std::shared_ptr<const Template> gDefaultTapArea;
    Ref<Transform> background;
    Ref<HealthBar> healthBar;
    Ref<SceneObject> gGameOver;
    Ref<GameUI> gameUI;
    Ref<MusicController> musicController;
    Ref<SceneObject> scoreTextArea;  // parent of the floating score texts
    Ref<SongLoadError> songLoadError;
    bool isRevival = false;

    // Set by code.
    GameState gameState = GameState::PREPARING;
    int score = 0;
    int missCount = 0;
    int combo = 0;
    float boxSpeed = 0;
    float distanceMoving = 0;
    float timeMoving = 1;
    float currentTimeMusic = 0;
    int timeWaitBeforStart = 4;
    float movingElapsed = 0;
    float generateUntilTime = 0;
    int spawnedBoxCount = 0;
    int boxInScreenCount = 0;
    int passedBoxCount = 0;
    std::vector<Ref<SceneObject>> heldBoxes;
    Ref<BoxBase> lastSpawnedBox;
    Ref<BoxBase> rowAnchorTile;
    float lastPlayerNoteEnd = -10;
    float gameSpeed = 1;
    bool isStarted = false;
    bool isReadyToStart = false;
    bool songLoadFailed = false;  // set once; the song then never starts
    RoutineHandle animationCoroutine;
    std::function<void()> skipAction;
    bool isDataSwap = false;
    std::string songID = "tutorial";
    Ref<SceneObject> tTapArea;
    std::vector<Ref<ImageAnimate>> listTouchEffect;
    Ref<MapData> mapData;
    float focusTimer = 0;
    float focusPeriod = 0;
    Ref<Character> focusedCharacter;
    double lastFocusSwitchTime = 0;
    bool focusOnOpponent = true;

    SceneObjectPool boxSquarePool;
    SceneObjectPool boxSquareLongPool;
    SceneObjectPool boxNumPool;
    SceneObjectPool touchEffectPool;

    // States and set-up.
    void startGame(int mode);
    void PauseGame();
    void ResumeGame();
    void initGame(const Song& song, const std::string& unused = "", int unusedNumber = 0);
    void loadOldGame() {}
    bool isPlaying() const { return gameState == GameState::PLAYING; }
    bool isPreparing() const { return gameState == GameState::PREPARING; }
    void _Replay();
    void replay();
    void ClearBoxes(bool destroyAll);
    void resetSpeed();
    void ChangeSpeed(float speed);
    float GetTrueSpeed() const;
    int GetScoreBonusBySpeed() const;
    int GetScoreBonusByGameSpeed() const;
    bool changeGameSpeed(float speed);

    // Spawning.
    void GenerateNotes();
    void SpawnBox(const ChartTileEntry& entry, float length, float size, bool isPlayerSide, int noteId,
                  int indexInBatch, bool show);
    Vec3 GetLanePosition(int& lane, int indexInBatch, int noteId) const;
    BoxBase* GetBoxFromPool(int num, float size);

    // Touch judgement, combo and score.
    void touchPass();
    std::vector<BoxBase*> getBoxTouched(Vec3 point, bool onlyLong, bool held);
    bool IsTouchOnBox(Vec3 point, const BoxBase& tile, bool isLongPool, bool held) const;
    bool IsTouchNearBox(Vec3 point, const BoxBase& tile, bool isLongPool, bool held) const;
    void OnBoxTouchBegan(BoxBase& tile);
    void OnBoxTouchHeld(BoxBase& tile);
    void OnBoxTouchEnded(BoxBase& tile);
    void CheckMissPress(float x, float y, const std::vector<Ref<SceneObject>>& newHeld);
    bool IsPressLine(float y) const;
    int GetLanePress(float x) const;
    bool IsBoxTouchLine(const BoxBase& tile) const;
    void MissPressButton(int lane);
    void MissNote(int units);
    void TruePressButton(bool isOpponent);
    BonusState GetTouchRating(const BoxBase& tile) const;
    BonusState PlayBoxTouchedEffectText(BoxBase& tile);
    int GetScoreTouchedBonus(BonusState rating) const;
    void updateScore(int newScore);
    float GetAccuracy() const;
    void countBoxPass() { passedBoxCount += 1; }
    void PlayTouchAnim(int lane);
    void StartLoopTouchAnim(int lane);
    void StopLoopTouchAnime(int lane);
    void playAddScoreText(BoxBase& tile, int value);
    void addTouchEffect(Vec3 position, int lane);
    // The difficulty's share of every tile's score (easy 0, normal 1, hard 2).
    static int difficultyScore();

    // Camera focus between the singers.
    void FocusCharacter(Character* singer);
    bool isTriggerPerfect(BoxBase& tile);

    // Song end, defeat, revival and the scene changes that follow them.
    void OnSongEnd();
    void NextLevel();
    void GoToMap();
    void GoToHome();
    void ReloadScene();
    // The song's chart or audio cannot be played: the player is told, and the
    // song never starts.
    void SongLoadFailed(SongLoadProblem problem);
    // Back from a song that could not be played, to where it was started from.
    void LeaveAfterLoadError();
    void PreGameOver();
    void Revival();
    void gameOver();

    // Stage sequences around a song.
    Routine PlayStartAnimations();
    Routine PlayEndAnimations();
    Routine PlayLoseAnimations();
    Routine RunAnimation(Ref<SceneObject> animation);
    void SkipAnimation();

    float tapLineWorldY() const;
    float containerWorldY() const;
    // The tap line against the tiles as they were when the touch being
    // judged happened (the tap line itself outside the touch pass).
    float tapLineAtTouch() const { return tapLineWorldY() - touchTravel_; }

    static void describe(Schema<GameController>& s) {
        s.field("boxsContainer", &GameController::boxsContainer)
            .field("boxSquarePrefab", &GameController::boxSquarePrefab)
            .field("boxSquareLongPrefab", &GameController::boxSquareLongPrefab)
            .field("boxNumTxtPrefab", &GameController::boxNumTxtPrefab)
            .field("touchEffectPrefab", &GameController::touchEffectPrefab)
            .field("defaulBoxPos", &GameController::defaulBoxPos)
            .field("mainCamera", &GameController::mainCamera)
            .field("bottom1Transform", &GameController::bottom1Transform)
            .field("topTransform", &GameController::topTransform)
            .field("gDefaultTapArea", &GameController::gDefaultTapArea)
            .field("background", &GameController::background)
            .field("healthBar", &GameController::healthBar)
            .field("gGameOver", &GameController::gGameOver)
            .field("gameUI", &GameController::gameUI)
            .field("musicController", &GameController::musicController)
            .field("scoreTextArea", &GameController::scoreTextArea)
            .field("songLoadError", &GameController::songLoadError)
            .field("isRevival", &GameController::isRevival)
            .method("PauseGame", &GameController::PauseGame)
            .method("ResumeGame", &GameController::ResumeGame)
            .method("replay", &GameController::replay)
            .method("SkipAnimation", &GameController::SkipAnimation)
            .method("GoToHome", &GameController::GoToHome)
            .method("ReloadScene", &GameController::ReloadScene)
            .method("LeaveAfterLoadError", &GameController::LeaveAfterLoadError);
    }

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

private:
    void fitCamera(float& oldSize, float& newSize);
    void scaleLayout(float oldSize, float newSize);
    void buildStage(const Song& song);
    void createTapArea();
    void subscribeBeats();
    void alternateFocus();
    void beginCountdown(bool resume);
    Routine Countdown(bool resume);
    Routine BeginPlay(float delay, bool resume);
    void keepMusicWithTiles();
    // Sequences.
    void beginSequence(std::function<void()> doneStep);
    Routine PrepareEndOrLoseSequence();
    Routine RunSequence(std::vector<Ref<SceneObject>> animations);
    std::vector<Ref<SceneObject>> stageList(std::vector<Ref<SceneObject>> MapData::*list) const;
    void runDoneStep();
    void finishSequence();
    void playStageMusic(const std::string& clipName);
    // Scene changes.
    Routine NextLevelRoutine();
    void leaveFor(std::string sceneName);
    Routine LeaveRoutine(std::string sceneName);
    std::string homeSceneName() const;
    // Touches and lane keys.
    ImageAnimate* laneKey(int lane) const;
    void moveLaneKey(int lane, float y, std::function<void()> done);
    std::vector<BoxBase*> collectTouched(Vec3 probe, bool onlyLong, bool held, bool wide);
    bool passesHitTest(Vec3 probe, const BoxBase& tile, bool isLongPool, bool held, float halfWidth,
                       float band) const;
    Character* singerOf(bool opponent) const;
    void setVocalVolume(float volume);
    // Analytics progression: the song id followed by its playlist position.
    std::string progressionName() const;

    // A tile in play in its lane; its number as spawned tells a recycled
    // tile (now elsewhere) from the one that was added.
    struct LaneTile {
        Ref<BoxBase> tile;
        int boxID = 0;
        bool isLong = false;
    };
    void addToLane(BoxBase& tile, int lane);
    BoxBase* inPlay(const LaneTile& entry) const;
    // Drops the tiles that left play and puts each lane in order again.
    void tidyLanes();
    // How far the tiles have moved since the touch happened (world units).
    float travelSince(const Touch& touch) const;

    RoutineHandle countdownRoutine_;
    RoutineHandle beginPlayRoutine_;
    std::array<std::vector<LaneTile>, 4> laneTiles_;
    float touchTravel_ = 0;
};

}  // namespace tunefall
