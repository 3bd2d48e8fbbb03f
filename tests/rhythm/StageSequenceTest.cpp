/*
 * Drives the game controller's intro, song-end and defeat sequences without a screen, using
 * inactive stage objects whose clips have known lengths. The three fixtures build on one another:
 * the first supplies a bare controller, a counting sequencer and a stage, the second puts a song
 * with a score in play, the third records haptics. A test fills one of the stage's animation
 * lists, starts the sequence and steps just past the end of a clip. It then checks which object is
 * active, how often the game was started and what score was banked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "platform/DesktopHaptics.h"
#include "platform/PlatformServices.h"
#include "rhythm/LevelController.h"
#include "rhythm/MapData.h"
#include "services/GameStatic.h"
#include "services/UserLocalData.h"
#include "support/BareController.h"

using namespace engine;
using namespace tunefall;
using namespace tunefall::test;

namespace {

// A sequencer whose audio is always loaded, counting the starts that pass
// startGame's checks (each start of mode 1 lets the sequencer hand out rows).
struct CountingSequencer : MusicController {
    int starts = 0;
    bool CanStartGame() const override { return true; }
    void SetCanGenerateNextNote(bool value) override {
        // Only a true counts as a start; both values go on to the base class, so the real
        // sequencer's state still follows.
        if (value) ++starts;
        MusicController::SetCanGenerateNextNote(value);
    }
};

// An inactive stage object whose animator plays one clip of `seconds`.
Ref<SceneObject> animationObject(const std::string& name, float seconds) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = seconds;
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    AnimatorState state;
    state.name = "Play";
    state.clip = clip;
    layer.states.push_back(state);
    controller->layers.push_back(layer);
    SceneObject* object = SceneObject::create(name);
    object->addComponent<Animator>()->setController(controller);
    // Hidden once it is fully set up, so a later activeSelf() of true means that the sequence
    // itself switched the object on.
    object->setActive(false);
    return object;
}

class StageSequence : public ::testing::Test {
protected:
    // The sequencer and the stage are put in place before the first step, so the controller's
    // set-up already finds them.
    void SetUp() override {
        game().musicController = SceneObject::create("Sequencer")->addComponent<CountingSequencer>();
        stage = SceneObject::create("Stage")->addComponent<MapData>();
        game().mapData = stage;
        bare.test().step();  // the controller's set-up has run (there is no song: it stays idle)
    }
    GameController& game() { return bare.controller(); }
    // The downcast holds only because SetUp stored a CountingSequencer here; a test that swaps
    // musicController must not call this.
    CountingSequencer& sequencer() { return static_cast<CountingSequencer&>(*game().musicController); }
    void startIntro() {
        // Lowered by hand, so that a later true must have been set by the sequence.
        game().isReadyToStart = false;
        game().animationCoroutine = game().startRoutine(game().PlayStartAnimations());
    }

    BareController bare;
    MapData* stage = nullptr;
};

TEST_F(StageSequence, IntroPlaysItsObjectsInTurnThenStartsTheGameOnce) {
    const Ref<SceneObject> first = animationObject("First", 1.0f);
    const Ref<SceneObject> second = animationObject("Second", 0.5f);
    stage->listStartAnimation = {first, second};
    startIntro();
    // No frame has been stepped yet: the routine runs as far as its first wait within the call
    // that starts it.
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_FALSE(game().isReadyToStart);
    // The first clip's 1.0 s plus a small margin for the frame that ends the wait, still well
    // short of 1.5 s, where the second clip ends.
    bare.test().stepSeconds(1.02);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(sequencer().starts, 0);
    // The clock is now at 1.54 s, past both clips (1.0 + 0.5).
    bare.test().stepSeconds(0.52);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(game().isReadyToStart);
    EXPECT_EQ(sequencer().starts, 1);
    game().SkipAnimation();
    bare.test().step(5);
    EXPECT_EQ(sequencer().starts, 1) << "a skip after the intro's end does not start again";
}

TEST_F(StageSequence, SkipDuringTheIntroStartsTheGameOnceAndHidesTheRest) {
    const Ref<SceneObject> first = animationObject("First", 2.0f);
    const Ref<SceneObject> second = animationObject("Second", 2.0f);
    stage->listStartAnimation = {first, second};
    startIntro();
    // A quarter of the first clip, so the skip lands while the first object shows and the second
    // has not had its turn.
    bare.test().stepSeconds(0.5);
    game().SkipAnimation();
    EXPECT_EQ(sequencer().starts, 1);
    EXPECT_TRUE(game().isStarted);
    EXPECT_TRUE(game().isReadyToStart);
    EXPECT_FALSE(first->activeSelf());
    game().PauseGame();  // this controller has no song to play: keep it from ending one
    // Checked on each frame and not just at the end, because a routine that outlived the skip
    // would show the second object for its clip and then hide it again.
    for (int frame = 0; frame < 300; ++frame) {
        bare.test().step();
        ASSERT_FALSE(second->activeSelf()) << "frame " << frame;
    }
    game().SkipAnimation();
    EXPECT_EQ(sequencer().starts, 1);
}

TEST_F(StageSequence, AnObjectWithoutAnimatorOrDialogIsLoggedAndSkipped) {
    const Ref<SceneObject> plain = SceneObject::create("Plain");
    plain->setActive(false);
    stage->listStartAnimation = {plain};
    startIntro();
    // There is no clip to wait for, so a single step is enough to get past this object and start
    // the game.
    bare.test().step();
    EXPECT_TRUE(bare.test().logged("Thieu component Dialog"));
    EXPECT_EQ(sequencer().starts, 1);
}

class SongEnd : public StageSequence {
protected:
    void SetUp() override {
        StageSequence::SetUp();
        // Two songs, so that clearing the first leaves one to go on to: a currentSongId of 1 in
        // the tests is the second entry. The songID set below must be the first entry.
        LevelController::Instance()->StartGame({"linh-lan_mua-thu-ha-noi", "bao-khang_pho-dem"});
        game().songID = "linh-lan_mua-thu-ha-noi";
        game().gameState = GameState::PLAYING;
        game().score = 1234;
    }
};

TEST_F(SongEnd, StageWithoutEndAnimationsGoesStraightToTheNextSong) {
    // With an empty end list the whole sequence completes inside this call; the checks below need
    // no step.
    game().OnSongEnd();
    EXPECT_TRUE(bare.test().logged("Song end. Start bonus time"));
    EXPECT_EQ(game().gameState, GameState::PRE_GAME_OVER);
    EXPECT_TRUE(game().isReadyToStart);
    LevelController& level = *LevelController::Instance();
    EXPECT_EQ(level.currentScore, 1234);
    EXPECT_EQ(level.currentSongId, 1);
    EXPECT_TRUE(UserLocalData::Instance()->IsClearedFlag("linh-lan_mua-thu-ha-noi"));
    EXPECT_EQ(GameStatic::getHighScore("linh-lan_mua-thu-ha-noi"), 1234);
}

TEST_F(SongEnd, EndAnimationsRunBeforeTheSongIsCleared) {
    const Ref<SceneObject> bow = animationObject("Bow", 0.5f);
    stage->listEndAnimation = {bow};
    game().OnSongEnd();
    EXPECT_FALSE(game().isReadyToStart);
    // Still 0, because banking waits for the animations to finish.
    EXPECT_EQ(LevelController::Instance()->currentScore, 0);
    // Covers the one-second lead. The bow then runs from about 1.0 s to 1.5 s, and the next 0.52 s
    // brings the clock to 1.54 s, past its end.
    bare.test().stepSeconds(1.02);
    EXPECT_TRUE(bow->activeSelf()) << "after a second's lead";
    bare.test().stepSeconds(0.52);
    EXPECT_FALSE(bow->activeSelf());
    EXPECT_TRUE(game().isReadyToStart);
    EXPECT_EQ(LevelController::Instance()->currentScore, 1234);
    EXPECT_EQ(LevelController::Instance()->currentSongId, 1);
    // Clearing the song a second time would bank 2468.
    game().SkipAnimation();
    EXPECT_EQ(LevelController::Instance()->currentScore, 1234) << "the song is cleared once";
}

// Replaces the haptics service with one that records its calls. The service belongs to
// PlatformServices and not to the fixture, so TearDown has to hand the previous one back, or later
// tests would go on using this recorder.
class Defeat : public SongEnd {
protected:
    void SetUp() override {
        SongEnd::SetUp();
        haptics = std::make_shared<DesktopHaptics>();
        previousHaptics = PlatformServices::useHaptics(haptics);
    }
    void TearDown() override { PlatformServices::useHaptics(previousHaptics); }

    std::shared_ptr<DesktopHaptics> haptics;
    std::shared_ptr<Haptics> previousHaptics;
};

TEST_F(Defeat, InTheTutorialChangesNothing) {
    // The song id is the one thing that differs from the other defeats here, so it alone must turn
    // the defeat into a no-op.
    game().songID = "tutorial";
    game().PreGameOver();
    // Longer than the one-second lead, so a defeat that was merely delayed would show as well.
    bare.test().stepSeconds(2);
    EXPECT_EQ(game().gameState, GameState::PLAYING);
    EXPECT_FALSE(bare.test().logged("PreGameOver"));
    EXPECT_TRUE(haptics->calls().empty());
}

TEST_F(Defeat, StopsPlayRunsTheLoseSequenceAndFeelsHeavy) {
    const Ref<SceneObject> fall = animationObject("Fall", 0.5f);
    stage->listLoseAnimation = {fall};
    game().PreGameOver();
    EXPECT_TRUE(bare.test().logged("PreGameOver"));
    EXPECT_EQ(game().gameState, GameState::GAME_OVER);
    EXPECT_FALSE(game().isReadyToStart);
    ASSERT_EQ(haptics->calls().size(), 1u);
    EXPECT_EQ(haptics->calls()[0].impact, HapticImpact::Heavy);
    bare.test().stepSeconds(1.02);
    EXPECT_TRUE(fall->activeSelf());
    bare.test().stepSeconds(0.52);
    EXPECT_TRUE(game().isReadyToStart) << "the revival offer may now bring play back";
    EXPECT_EQ(LevelController::Instance()->currentScore, 0) << "a defeat alone banks nothing";
}

TEST_F(Defeat, GameOverBanksTheScoreOnce) {
    game().PreGameOver();
    // Past the one-second lead; the empty lose list adds no time to it.
    bare.test().stepSeconds(1.1);
    game().gameOver();
    EXPECT_TRUE(bare.test().logged("GameOver"));
    EXPECT_EQ(game().gameState, GameState::GAME_OVER);
    // 1234 and not 2468: the defeat and the game over together add the score once.
    EXPECT_EQ(LevelController::Instance()->currentScore, 1234);
}

}  // namespace
