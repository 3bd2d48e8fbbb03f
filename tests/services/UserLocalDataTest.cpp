/*
 * Checks the player's saved progress: flags, counters, and the scene and position last stored.
 * Values go in through UserLocalData and are read back through it or straight from Prefs, which
 * pins the key names. The restart tests run two engines one after the other on the same data
 * folder, so what the second one reads must have come from disk.
 */
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "services/GameStatic.h"
#include "services/UserLocalData.h"
#include "support/ScratchFolder.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

constexpr const char* kCatalogue = R"({"listSong": [{"id": "tutorial"}, {"id": "s1"}]})";

}  // namespace

TEST(UserLocalData, FreshInstallDefaults) {
    TestEngine test;
    UserLocalData& progress = *UserLocalData::Instance();
    EXPECT_EQ(progress.CurrentPlayerScene(), "HomePlayer");
    // 99999 is what a coordinate reads as when nothing has been stored for it.
    EXPECT_EQ(progress.CurrentPlayerPositionX(), 99999.0f);
    EXPECT_EQ(progress.CurrentPlayerPositionY(), 99999.0f);
    EXPECT_EQ(UserLocalData::getNumberTimePlayGame(), 0);
    EXPECT_EQ(UserLocalData::getNumberTimePlaySongs(), 0);
    EXPECT_FALSE(UserLocalData::IsClearedFlag("s1"));
    EXPECT_TRUE(progress.currentTeleportId.empty());
}

// The stored number is kept as given, but just 1 counts as cleared: 2 and -1 are saved and still
// read as not cleared.
TEST(UserLocalData, FlagsAreClearedOnlyByAStoredOne) {
    TestEngine test;
    for (const auto& [value, cleared] : std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {0, false}, {-1, false}}) {
        UserLocalData::SetFlagCleared("s1", value);
        EXPECT_EQ(Prefs::getInt("flag_s1"), value);
        EXPECT_EQ(UserLocalData::IsClearedFlag("s1"), cleared) << value;
    }
}

TEST(UserLocalData, CountersAndPlaceAreStoredUnderTheirKeys) {
    TestEngine test;
    UserLocalData::countNumberTimePlayGame();
    UserLocalData::countNumberTimePlayGame();
    // Setting 4 and counting once must give 5 below, which shows that the setter and the counter
    // share one key.
    UserLocalData::setNumberTimePlaySongs(4);
    UserLocalData::countNumberTimePlaySongs();
    UserLocalData& progress = *UserLocalData::Instance();
    progress.setCurrentPlayerScene("Forest");
    progress.setCurrentPlayerPositionX(-3.5f);
    progress.setCurrentPlayerPositionY(12.25f);
    EXPECT_EQ(Prefs::getInt("number_time_play_game"), 2);
    EXPECT_EQ(Prefs::getInt("number_time_play_song"), 5);
    EXPECT_EQ(Prefs::getString("current_player_scene"), "Forest");
    EXPECT_EQ(Prefs::getFloat("current_player_pos_x"), -3.5f);
    EXPECT_EQ(Prefs::getFloat("current_player_pos_y"), 12.25f);
}

TEST(UserLocalData, ProgressSurvivesARestart) {
    // Declared before the engines so that it is destroyed after them, and the folder outlasts
    // both.
    test::ScratchFolder data("progress-restart");
    test::TestEngineOptions options;
    options.dataDir = data.path();
    {
        // The inner scope ends this engine before the second one opens the same folder.
        TestEngine first(options);
        UserLocalData::SetFlagCleared("s1", 1);
        UserLocalData::countNumberTimePlaySongs();
        UserLocalData::Instance()->setCurrentPlayerScene("Town");
        UserLocalData::Instance()->setCurrentPlayerPositionX(4);
    }
    TestEngine second(options);
    EXPECT_TRUE(UserLocalData::IsClearedFlag("s1"));
    EXPECT_EQ(UserLocalData::getNumberTimePlaySongs(), 1);
    EXPECT_EQ(UserLocalData::Instance()->CurrentPlayerScene(), "Town");
    EXPECT_EQ(UserLocalData::Instance()->CurrentPlayerPositionX(), 4.0f);
    // Y was not set before the restart, so it still reads as its default while X comes back as 4.
    EXPECT_EQ(UserLocalData::Instance()->CurrentPlayerPositionY(), 99999.0f);
}

TEST(UserLocalData, ResetWipesEveryKeyAndTheSongSetUpRunsAgain) {
    test::ScratchFolder data("progress-reset");
    test::TestEngineOptions options;
    options.dataDir = data.path();
    {
        TestEngine first(options);
        first.writeAsset("SongData.asset.json", kCatalogue);
        SceneObject::create("Hub")->addComponent<GameStatic>();
        // An assertion that stops the test: if the set-up hadn't unlocked the tutorial, finding it
        // locked after the reset would prove nothing.
        ASSERT_TRUE(GameStatic::isSongUnlock("tutorial"));
        GameStatic::setSongStatus("s1", 1);
        UserLocalData::countNumberTimePlayGame();
        UserLocalData::SetFlagCleared("s1", 1);
        // A key that UserLocalData doesn't own, to show that the reset empties the whole store and
        // not just the progress keys.
        Prefs::setFloat("some_volume_of_another_part", 0.2f);

        UserLocalData::ResetPlayerData();
        EXPECT_FALSE(GameStatic::isSongUnlock("tutorial"));
        EXPECT_FALSE(GameStatic::isSongUnlock("s1"));
        EXPECT_EQ(UserLocalData::getNumberTimePlayGame(), 0);
        EXPECT_FALSE(UserLocalData::IsClearedFlag("s1"));
        EXPECT_FALSE(Prefs::hasKey("some_volume_of_another_part"));
        EXPECT_FALSE(Prefs::hasKey("setup_song_data_version"));
    }
    TestEngine second(options);
    // Checked before a GameStatic exists, because adding one unlocks the tutorial again and would
    // hide whether the reset reached the disk.
    EXPECT_FALSE(GameStatic::isSongUnlock("tutorial")) << "the reset was saved";
    second.writeAsset("SongData.asset.json", kCatalogue);
    SceneObject::create("Hub")->addComponent<GameStatic>();
    EXPECT_TRUE(GameStatic::isSongUnlock("tutorial"));
    // The song set-up brings back the tutorial alone; the status given to s1 before the reset
    // stays gone.
    EXPECT_FALSE(GameStatic::isSongUnlock("s1"));
}
