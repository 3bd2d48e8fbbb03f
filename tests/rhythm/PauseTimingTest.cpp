/*
 * Tests the pause key in every phase of a song: the countdown, the stretch where tiles move before
 * the music, the music itself and the time after its end. The fixture loads the tutorial and waits
 * until the controller has started, which leaves the game in its countdown. Each test steps on to
 * its phase, presses P, and checks the game state, the pause panel and the music time. Resuming
 * goes through the countdown again, so tests wait for play to return before they measure how
 * punctually tiles reach the line.
 */
#include <gtest/gtest.h>

#include "core/GameConstants.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "rhythm/BoxBase.h"
#include "rhythm/LevelController.h"
#include "support/LineArrivals.h"
#include "support/PlayFixture.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

// The panel counts as shown when its resume button is active and enabled. A missing button counts
// as not shown.
bool pausePanelShownIn(GameController& game) {
    const engine::Button* resume = game.gameUI->resumeButton.get();
    return resume && resume->isActiveAndEnabled();
}

class PauseTiming : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(play.load("tutorial", DifficultMode::normal));
        ASSERT_TRUE(play.test().stepUntil([&] { return game().isStarted; }, 60)) << "the song's audio never loaded";
    }
    GameController& game() { return play.controller(); }
    bool pausePanelShown() { return pausePanelShownIn(game()); }
    float musicTime() { return game().musicController->GetCurrentTimePlay(); }
    // Holds the key for exactly one frame and steps once more after the release, so the next call
    // is seen as a new press.
    void pressP() {
        play.test().engine().input().pressKey(KeyCode::P);
        play.test().step();
        play.test().engine().input().releaseKey(KeyCode::P);
        play.test().step();
    }
    // Steps frames, recording line arrivals, for `seconds` of game time.
    void playFor(double seconds, LineArrivals& arrivals) {
        // Rounds down to whole frames. The loop also ends early once the song is over, so a long
        // request cannot run into the bonus time.
        const int frames = static_cast<int>(seconds / TestEngine::kFrame);
        for (int i = 0; i < frames && game().gameState != GameState::PRE_GAME_OVER; ++i) {
            arrivals.look();
            play.test().step();
        }
    }

    PlayFixture play;
};

TEST_F(PauseTiming, KeyPDuringTheCountdownPausesWithThePanelAsThePauseButtonDoes) {
    ASSERT_TRUE(game().isPreparing());
    pressP();
    EXPECT_EQ(game().gameState, GameState::PAUSE);
    EXPECT_TRUE(pausePanelShown()) << "P opens the pause panel, as a tap on the pause button does";
    play.test().stepSeconds(4);
    EXPECT_EQ(game().gameState, GameState::PAUSE) << "the countdown does not start play behind the panel";

    pressP();
    EXPECT_FALSE(pausePanelShown()) << "P on the panel is its resume button";
    EXPECT_TRUE(game().isPreparing());
    ASSERT_TRUE(play.test().stepUntil([&] { return game().isPlaying(); }, 10));
    // The music starts only after the tiles have moved for timeMoving, so the wait covers that
    // time and a little more.
    play.test().stepSeconds(game().timeMoving + 0.1);
    EXPECT_GT(musicTime(), 0) << "the countdown still starts the song";
}

TEST_F(PauseTiming, PauseAndResumeBeforeTheMusicKeepTheTilesOnTime) {
    ASSERT_TRUE(play.test().stepUntil([&] { return game().isPlaying(); }, 10));
    // Half of timeMoving puts the pause between the start of play and the start of the music,
    // which the two assertions below confirm.
    play.test().stepSeconds(game().timeMoving / 2);
    ASSERT_GT(game().movingElapsed, 0);
    ASSERT_LT(game().movingElapsed, game().timeMoving);

    pressP();
    EXPECT_EQ(game().gameState, GameState::PAUSE);
    const float movedBeforePause = game().movingElapsed;
    play.test().stepSeconds(2);
    // Compared exactly, because nothing may move during the two paused seconds.
    EXPECT_EQ(game().movingElapsed, movedBeforePause);
    EXPECT_EQ(musicTime(), 0) << "a pause before the music does not start it";

    pressP();
    EXPECT_TRUE(game().isPreparing()) << "P resumes through the countdown";
    ASSERT_TRUE(play.test().stepUntil([&] { return game().isPlaying(); }, 10));
    EXPECT_EQ(musicTime(), 0) << "the music waits until the tiles have moved timeMoving";

    // Created only once play is back, so it records arrivals after the resume alone. An error in
    // the kept moving time would show here as tiles that are early or late against the music.
    LineArrivals arrivals(game());
    playFor(12, arrivals);
    EXPECT_GT(musicTime(), 9);
    arrivals.expectOnTime(5);
}

TEST_F(PauseTiming, KeyPDuringPlayPausesTheMusicAndResumesInStep) {
    ASSERT_TRUE(play.test().stepUntil([&] { return musicTime() > 3; }, 20));
    pressP();
    EXPECT_EQ(game().gameState, GameState::PAUSE);
    EXPECT_TRUE(pausePanelShown());
    const float pausedAt = musicTime();
    play.test().stepSeconds(1);
    EXPECT_EQ(musicTime(), pausedAt) << "the music pauses with play";

    pressP();
    EXPECT_FALSE(pausePanelShown());
    ASSERT_TRUE(play.test().stepUntil([&] { return game().isPlaying(); }, 10));
    LineArrivals arrivals(game());
    playFor(6, arrivals);
    // Six seconds of play must bring more than four of music, counted from the paused time, so a
    // song that restarted from zero would fail.
    EXPECT_GT(musicTime(), pausedAt + 4);
    arrivals.expectOnTime(5);
}

TEST_F(PauseTiming, KeyPAfterTheSongsEndChangesNothing) {
    ASSERT_TRUE(play.playUntilEnd([] {}));
    // The end is logged once before the key press and must still be logged once after it, so P
    // neither pauses the bonus time nor runs the end again.
    ASSERT_EQ(play.test().countLogged("Song end. Start bonus time"), 1u);
    pressP();
    play.test().step(5);
    EXPECT_EQ(game().gameState, GameState::PRE_GAME_OVER);
    EXPECT_FALSE(pausePanelShown());
    EXPECT_EQ(play.test().countLogged("Song end. Start bonus time"), 1u);
}

}  // namespace

namespace {

TEST_F(PauseTiming, ExitFromThePausePanelLeavesFreePlayForTheSongList) {
    ASSERT_TRUE(play.test().stepUntil([&] { return game().isPlaying(); }, 10));
    game().PauseGame();
    // Calls the button's handler directly. The scene change takes some frames, and once the song
    // list is active the global controller pointer must be empty.
    game().gameUI->OnPauseScreenExitButtonClick();
    ASSERT_TRUE(play.test().stepUntil(
        [&] { return play.test().engine().scenes().activeSceneName() == "LevelSelect"; }, 10));
    EXPECT_EQ(GameController::THIS->get(), nullptr);
}

}  // namespace

namespace {

// Needs a story week, which opens a dialog before play, so it sets up its own game instead of
// using the fixture that loads the tutorial. The game is still preparing while the dialog is open,
// and P must leave both as they are.
TEST(PauseKey, DuringTheSpeakerDialogTheHiddenPauseButtonStaysUnpressed) {
    PlayFixture play;
    LevelController& level = *LevelController::Instance();
    level.currentWeek = 1;
    level.StartGame(GameMode::StoryMode, "", false);
    play.test().engine().scenes().loadScene("Game");
    ASSERT_TRUE(play.test().stepUntil([&] { return play.openDialog() != nullptr; }));
    play.test().engine().input().pressKey(KeyCode::P);
    play.test().step();
    play.test().engine().input().releaseKey(KeyCode::P);
    play.test().step();
    EXPECT_TRUE(play.controller().isPreparing());
    EXPECT_FALSE(pausePanelShownIn(play.controller()));
    EXPECT_NE(play.openDialog(), nullptr) << "the dialog goes on";
}

}  // namespace
