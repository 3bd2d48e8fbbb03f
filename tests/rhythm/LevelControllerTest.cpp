/*
 * Checks which song is played next, how scores add up per song, week and mode, and how the debug
 * commands drive the same controller. The fixture starts an engine with the game's assets, and
 * tests use either the packaged catalogue or a small replacement with known weeks. StartGame sets
 * up a playlist, NextSong and PreviousSong move through it, and AddScore updates the running
 * totals and the high scores in Prefs. A catalogue has to be in place before StartGame looks songs
 * up in it. The last test covers the console's argument parsing on its own.
 */
#include <gtest/gtest.h>

#include "core/DebugConsole.h"
#include "engine/prefs/Prefs.h"
#include "rhythm/LevelController.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;
using tunefall::test::TestEngineOptions;

namespace {

Song songOfWeek(std::string id, int week) {
    Song song;
    song.id = std::move(id);
    song.week = week;
    return song;
}

class Progression : public ::testing::Test {
protected:
    static TestEngineOptions options() {
        TestEngineOptions o;
        o.gameAssets = true;
        return o;
    }
    // The first call also creates the controller, which is what loads the catalogue and registers
    // the debug commands.
    LevelController& levels() { return *LevelController::Instance(); }
    // Replaces the whole catalogue, so the packaged songs can no longer be found by id in that
    // test.
    void useCatalogue(std::vector<Song> songs) {
        auto data = std::make_shared<SongData>();
        data->listSong = std::move(songs);
        levels().songData = data;
    }
    // A missing song becomes a readable marker, so a failed lookup shows up as a failed comparison
    // and not as a null dereference.
    std::string currentId() {
        const Song* song = levels().GetCurrentSong();
        return song ? song->id : "<none>";
    }

    TestEngine test{options()};
};

}  // namespace

TEST_F(Progression, CreationLoadsThePackagedCatalogueAndRegistersTheCommands) {
    ASSERT_TRUE(levels().songData);
    // Compared with a second load of the packaged data instead of a fixed number, so adding songs
    // does not break the test.
    EXPECT_EQ(levels().songData->listSong.size(), SongData::LoadPackaged()->listSong.size());
    EXPECT_EQ(levels().gameMode, GameMode::StoryMode);
    EXPECT_EQ(levels().gameDifficultMode, DifficultMode::normal);
    const std::pair<const char*, const char*> commands[] = {
        {"cl", "Change level"}, {"nl", "Next level"}, {"cw", "Change week"}, {"cli", "Change level id"}};
    for (const auto& [name, description] : commands) {
        const DebugConsole::Command* command = DebugConsole::Find(name);
        ASSERT_NE(command, nullptr) << name;
        EXPECT_EQ(command->description, description);
    }
}

// An empty list does not mean nothing to play: it falls back to the first song of the catalogue.
// The leftover 40 points show that a new start also clears the score.
TEST_F(Progression, EmptyStoryListPlaysTheFirstCatalogueSong) {
    levels().currentScore = 40;
    levels().StartGame(std::vector<std::string>{});
    EXPECT_EQ(currentId(), "tutorial");
    EXPECT_EQ(levels().currentScore, 0);
    EXPECT_EQ(levels().gameMode, GameMode::StoryMode);
}

TEST_F(Progression, PlaylistMovesForwardAndBackWithinItsBounds) {
    levels().StartGame({"bao-khang_pho-dem"});
    EXPECT_EQ(levels().NextSong(), nullptr);
    EXPECT_EQ(levels().currentSongId, 0);
    levels().StartGame({"tutorial", "bao-khang_pho-dem"});
    EXPECT_EQ(levels().PreviousSong(), nullptr);
    ASSERT_NE(levels().NextSong(), nullptr);
    EXPECT_EQ(currentId(), "bao-khang_pho-dem");
    // A refused move must leave the position alone. Had the index gone from 1 to 2 here, the step
    // back below would land on 1 again and not on the tutorial.
    EXPECT_EQ(levels().NextSong(), nullptr);
    ASSERT_NE(levels().PreviousSong(), nullptr);
    EXPECT_EQ(currentId(), "tutorial");
    levels().StartGame({"not-a-song"});
    EXPECT_EQ(levels().GetCurrentSong(), nullptr);
}

// Songs a and b share week 2, so 100 + 50 = 150. Song c belongs to week 3, where the week sum
// starts again at 70 while the stored 150 of week 2 stays. The story total runs across weeks: 100
// + 50 + 70 = 220.
TEST_F(Progression, WeekScoreSumsOneWeekAndIsStoredUnderItsKey) {
    useCatalogue({songOfWeek("a", 2), songOfWeek("b", 2), songOfWeek("c", 3)});
    levels().StartGame(GameMode::StoryMode, "", false);
    levels().StartGame({"a", "b", "c"});
    levels().AddScore(100);
    levels().NextSong();
    levels().AddScore(50);
    EXPECT_EQ(levels().weekScore, 150);
    EXPECT_EQ(Prefs::getInt("high_score_week-2"), 150);
    levels().NextSong();
    levels().AddScore(70);
    EXPECT_EQ(levels().weekScore, 70);
    EXPECT_EQ(levels().scoreWeek, 3);
    EXPECT_EQ(Prefs::getInt("high_score_week-3"), 70);
    EXPECT_EQ(Prefs::getInt("high_score_week-2"), 150);
    EXPECT_EQ(Prefs::getInt("high_score_mode-story"), 220);
    EXPECT_EQ(Prefs::getInt("high_score_a"), 100);
    EXPECT_EQ(Prefs::getInt("high_score_c"), 70);
}

TEST_F(Progression, HighScoresOnlyGoUp) {
    useCatalogue({songOfWeek("a", 1)});
    levels().StartGame({"a"});
    levels().AddScore(90);
    // Starting again clears the running score, so the second run ends at 30 and not at 120, and
    // neither stored 90 is overwritten.
    levels().StartGame({"a"});
    levels().AddScore(30);
    EXPECT_EQ(Prefs::getInt("high_score_a"), 90);
    EXPECT_EQ(Prefs::getInt("high_score_mode-story"), 90);
}

// The answer is the week of the last song in list order, not the highest one: weeks 9 and 7 give
// 7. Large values are cut to 100000, and an empty catalogue gives 0.
TEST_F(Progression, MaxWeekIsTheLastSongsWeekCapped) {
    useCatalogue({songOfWeek("a", 9), songOfWeek("b", 7)});
    EXPECT_EQ(levels().GetMaxWeek(), 7);
    useCatalogue({songOfWeek("a", 200000)});
    EXPECT_EQ(levels().GetMaxWeek(), 100000);
    useCatalogue({});
    EXPECT_EQ(levels().GetMaxWeek(), 0);
}

TEST_F(Progression, OnlyAStoryRunThatIsNotATrialUnlocksSongs) {
    struct Case {
        GameMode mode;
        bool tryWeek;
        bool unlocks;
    };
    for (const Case& c : {Case{GameMode::StoryMode, false, true}, Case{GameMode::StoryMode, true, false},
                          Case{GameMode::FreePlay, false, false}, Case{GameMode::FreePlay, true, false}}) {
        levels().StartGame(c.mode, "tutorial", c.tryWeek);
        EXPECT_EQ(levels().CanUnlockSong(), c.unlocks) << static_cast<int>(c.mode) << c.tryWeek;
    }
}

TEST_F(Progression, FreePlayStartPlaysTheChosenSongInItsWeek) {
    levels().currentWeek = 5;
    levels().StartGame(GameMode::FreePlay, "bao-khang_pho-dem", false);
    EXPECT_EQ(currentId(), "bao-khang_pho-dem");
    // The week is taken from the chosen song and replaces the 5 set above.
    EXPECT_EQ(levels().currentWeek, 1);
    // No points have been added yet, so no week is being summed; -1 marks that state.
    EXPECT_EQ(levels().scoreWeek, -1);
    // Free play holds just the chosen song, although its week contains another one.
    EXPECT_EQ(levels().NextSong(), nullptr);
    EXPECT_TRUE(test.logged("StartGame :: gameMode :: FreePlay -- levelId :: bao-khang_pho-dem"));
}

TEST_F(Progression, StoryStartPlaysTheWeekInCatalogueOrder) {
    levels().currentWeek = 1;
    levels().isSwapCharacter = true;
    // In story mode the id is not used: the week set beforehand selects the songs, so currentWeek
    // must be assigned before this call. The start also clears the character swap.
    levels().StartGame(GameMode::StoryMode, "ignored", false);
    EXPECT_FALSE(levels().isSwapCharacter);
    EXPECT_EQ(currentId(), "linh-lan_mua-thu-ha-noi");
    ASSERT_NE(levels().NextSong(), nullptr);
    EXPECT_EQ(currentId(), "bao-khang_pho-dem");
    EXPECT_EQ(levels().NextSong(), nullptr);
    EXPECT_TRUE(test.logged(">>>>>levelID :: linh-lan_mua-thu-ha-noi -- currentWeek :: 1"));
}

TEST_F(Progression, UnknownSongFallsBackToTheFirstWithAnError) {
    levels().StartGame(GameMode::FreePlay, "missing-song", false);
    EXPECT_TRUE(test.logged("Can not find level id missing-song"));
    EXPECT_EQ(currentId(), "tutorial");
    EXPECT_EQ(levels().currentWeek, 0);
}

TEST_F(Progression, DebugCommandsPickCatalogueSongs) {
    levels();  // the commands are registered when the progression is created
    ASSERT_TRUE(DebugConsole::Execute("cli bao-khang_pho-dem"));
    EXPECT_EQ(currentId(), "bao-khang_pho-dem");
    // The position counts within the whole catalogue here, where this song is third. That is why
    // the later "nl", issued from position 0, reaches the second song.
    EXPECT_EQ(levels().currentSongId, 2);
    ASSERT_TRUE(DebugConsole::Execute("cl 0"));
    EXPECT_EQ(currentId(), "tutorial");
    ASSERT_TRUE(DebugConsole::Execute("nl"));
    EXPECT_EQ(currentId(), "linh-lan_mua-thu-ha-noi");
    ASSERT_TRUE(DebugConsole::Execute("cw 0"));
    EXPECT_EQ(currentId(), "tutorial");
    // There is no week 8, yet Execute returns true: its result says that the command was found and
    // its argument parsed, not that a song was found. The failed lookup is visible only in the
    // log, as with the unknown id below.
    ASSERT_TRUE(DebugConsole::Execute("cw 8"));
    EXPECT_EQ(levels().currentSongId, 0);
    EXPECT_TRUE(test.loggedContaining("Can not find level id"));
    ASSERT_TRUE(DebugConsole::Execute("cli nope"));
    EXPECT_TRUE(test.logged("Can not find level id nope"));
}

TEST(DebugConsole, ParsesTheArgumentOfEachKind) {
    TestEngine test;
    std::vector<std::string> calls;
    DebugConsole::AddCommand("go", "Go", std::function<void()>([&] { calls.push_back("go"); }));
    DebugConsole::AddCommand("n", "Number", std::function<void(int)>([&](int v) { calls.push_back(std::to_string(v)); }));
    DebugConsole::AddCommand("t", "Text", std::function<void(std::string)>([&](std::string v) { calls.push_back(v); }));
    EXPECT_TRUE(DebugConsole::Execute("go"));
    EXPECT_TRUE(DebugConsole::Execute("  n   -12 "));
    EXPECT_TRUE(DebugConsole::Execute("t hello"));
    // In turn: an argument where none is taken, a missing number, trailing characters after a
    // number, a number too large for an int, a missing text, an unknown command and an empty line.
    // None of them may run a handler, which the list of calls confirms.
    for (const char* bad : {"go 1", "n", "n 1x", "n 99999999999", "t", "missing 1", ""}) {
        EXPECT_FALSE(DebugConsole::Execute(bad)) << bad;
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"go", "-12", "hello"}));
    // Adding a name that already exists replaces the earlier command, so Find returns the new
    // description.
    DebugConsole::AddCommand("go", "Again", std::function<void()>([] {}));
    EXPECT_EQ(DebugConsole::Find("go")->description, "Again");
}
