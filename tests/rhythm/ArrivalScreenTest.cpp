/*
 * Plays a story week again from the arrival screen of the home scene and checks the mode, week,
 * playlist and scene that result. Each case sets the week stored in the level controller before
 * the call and names the week that must be played.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneQueries.h"
#include "rhythm/ArrivalScreen.h"
#include "rhythm/LevelController.h"
#include "support/TestEngine.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

struct ArrivalScreenCase {
    const char* name;
    int weekBefore;
    int weekPlayed;
};

class ArrivalScreenWeek : public ::testing::TestWithParam<ArrivalScreenCase> {};

TEST_P(ArrivalScreenWeek, PlaysTheLastStoryWeekInThePlayScene) {
    TestEngine test(withGameAssets());
    test.engine().scenes().loadScene("HomePlayer");
    // Lets the scene load finish, so the screen can be found.
    test.step();
    ArrivalScreen* screen = engine::findFirstActive<ArrivalScreen>();
    ASSERT_NE(screen, nullptr);
    LevelController& level = *LevelController::Instance();
    level.currentWeek = GetParam().weekBefore;
    screen->PlayWeekAgain();
    EXPECT_EQ(level.gameMode, GameMode::StoryMode);
    EXPECT_EQ(level.currentWeek, GetParam().weekPlayed);
    ASSERT_FALSE(level.playlist.empty());
    // The playlist holds ids alone, so each is looked up in the catalogue to learn its week.
    for (const std::string& id : level.playlist) {
        const Song* song = nullptr;
        for (const Song& entry : level.catalogue()) {
            if (entry.id == id) song = &entry;
        }
        ASSERT_NE(song, nullptr) << id;
        EXPECT_EQ(song->week, GetParam().weekPlayed) << id;
    }
    test.step(2);
    EXPECT_EQ(test.engine().scenes().activeSceneName(), "Game");
}

// Week 0 means none was played yet and becomes 1, while week 1 stays 1.
INSTANTIATE_TEST_SUITE_P(Weeks, ArrivalScreenWeek,
                         ::testing::Values(ArrivalScreenCase{"FreshStartPlaysTheFirstStoryWeek", 0, 1},
                                           ArrivalScreenCase{"AfterAWeekPlaysThatWeekAgain", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
