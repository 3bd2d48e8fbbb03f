/*
 * Plays a whole story week on the packaged game: it taps through the opening dialogs, lets an
 * automatic player perform both songs, and compares scores, flags and unlocks after each one. The
 * engine is then destroyed and booted again on the same data folder, to prove that the results
 * were written to storage and not just held in memory. The controller is looked up afresh through
 * its static handle, because the second song gets a new one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "rhythm/LevelController.h"
#include "services/GameStatic.h"
#include "support/AutoPlayer.h"
#include "support/PlayFixture.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

const std::string kFirst = "linh-lan_mua-thu-ha-noi";
const std::string kSecond = "bao-khang_pho-dem";

// Boots on the packaged game with a data folder that outlives the engine.
class StoryRun : public ::testing::Test {
protected:
    // The folder belongs to the fixture and not to the engine, so a second boot reads what the
    // first one stored.
    std::unique_ptr<PlayFixture> boot() {
        TestEngineOptions options;
        options.dataDir = data.path();
        return std::make_unique<PlayFixture>(options);
    }
    static GameController* controller() { return GameController::THIS->get(); }
    static bool playingSong(const std::string& id) {
        GameController* game = controller();
        // The null check matters while scenes change, when there may be no controller to ask.
        return game && game->songID == id && game->isPlaying();
    }
    // Steps, tapping through the stage's opening dialog, until the song
    // plays; counts the taps.
    bool waitForSong(PlayFixture& play, const std::string& id) {
        // The condition does the tapping itself, at most one tap per check, and only while the
        // song is not yet playing.
        return play.test().stepUntil(
            [&] {
                if (playingSong(id)) return true;
                if (play.tapOpenDialog()) ++dialogTaps;
                return false;
            },
            60);
    }
    // Plays the song on screen to its end with the automatic player.
    static bool playToTheEnd(PlayFixture& play) {
        AutoPlayer player(play);
        return play.playUntilEnd([&] { player.beforeFrame(); }, 150);
    }

    ScratchFolder data{"story-run"};
    int dialogTaps = 0;
};

TEST_F(StoryRun, WeekOnePlaysBothSongsInFreshScenesAndEndsInTheOverworld) {
    {
        std::unique_ptr<PlayFixture> play = boot();
        TestEngine* test = &play->test();
        LevelController& level = *LevelController::Instance();
        level.gameDifficultMode = DifficultMode::easy;
        level.currentWeek = 1;
        level.StartGame(GameMode::StoryMode, "", false);
        // The playlist comes from the chosen week, in playing order; the rest of the test relies
        // on that order.
        ASSERT_EQ(level.playlist, (std::vector<std::string>{kFirst, kSecond}));
        test->engine().scenes().loadScene("Game");

        ASSERT_TRUE(waitForSong(*play, kFirst)) << "the first song never started";
        EXPECT_GT(dialogTaps, 0) << "the stage opens with its speaker dialog";
        // Locks the second song while the first one plays, so the unlock found afterwards must
        // come from clearing the first.
        GameStatic::setSongStatus(kSecond, 0);
        GameController* first = controller();
        ASSERT_TRUE(playToTheEnd(*play)) << "the first song never ended";
        // Read before the next scene load; after that `first` serves only as an address to compare
        // with.
        const int firstScore = first->score;
        EXPECT_GT(firstScore, 0);
        EXPECT_EQ(level.currentScore, firstScore);
        EXPECT_EQ(engine::Prefs::getInt("flag_" + kFirst, 0), 1);
        EXPECT_EQ(engine::Prefs::getInt("unlock_song_" + kSecond, 0), 1) << "a cleared story song unlocks the next";

        // Reset, so that the count below can only come from the second song's own dialog.
        dialogTaps = 0;
        ASSERT_TRUE(waitForSong(*play, kSecond)) << "the second song never started";
        EXPECT_GT(dialogTaps, 0);
        EXPECT_NE(controller(), first) << "the second song plays in a fresh load of the scene";
        EXPECT_EQ(controller()->score, 0);
        ASSERT_TRUE(playToTheEnd(*play)) << "the second song never ended";
        const int secondScore = controller()->score;
        // The level controller adds up the run while a game controller counts one song: 1000 and
        // then 800 would give 1800 here.
        EXPECT_EQ(level.currentScore, firstScore + secondScore);
        EXPECT_EQ(engine::Prefs::getInt("flag_" + kSecond, 0), 1);

        ASSERT_TRUE(test->stepUntil([&] { return test->engine().scenes().activeSceneName() == "HomePlayer"; }, 30))
            << "the run did not end in the overworld";
        EXPECT_EQ(GameStatic::getHighScore(kFirst), firstScore);
        EXPECT_EQ(GameStatic::getHighScore(kSecond), secondScore);
        // The mode and the week are given the total of the run, unlike the songs, which keep their
        // own scores.
        EXPECT_EQ(GameStatic::getHighScore("mode-story"), firstScore + secondScore);
        EXPECT_EQ(GameStatic::getHighScore("week-1"), firstScore + secondScore);
    }
    // The block above has ended and taken the first engine with it. Its score variables are gone
    // too, so the checks compare the stored values with each other.
    std::unique_ptr<PlayFixture> restarted = boot();
    EXPECT_GT(GameStatic::getHighScore(kFirst), 0);
    EXPECT_GT(GameStatic::getHighScore(kSecond), 0);
    EXPECT_EQ(GameStatic::getHighScore("mode-story"), GameStatic::getHighScore(kFirst) + GameStatic::getHighScore(kSecond));
    EXPECT_EQ(GameStatic::getHighScore("week-1"), GameStatic::getHighScore("mode-story"));
    EXPECT_EQ(engine::Prefs::getInt("flag_" + kFirst, 0), 1);
    EXPECT_EQ(engine::Prefs::getInt("flag_" + kSecond, 0), 1);
}

}  // namespace
