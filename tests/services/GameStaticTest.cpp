#include <gtest/gtest.h>

#include "catalogue/SettingController.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "services/GameStatic.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;

TEST(GameStatic, HighScoreIsKeptOnlyWhenBeatenAndSavedAtOnce) {
    TestEngine test;
    EXPECT_EQ(GameStatic::getHighScore("tutorial"), 0);
    EXPECT_TRUE(GameStatic::saveHighScore("tutorial", 120));
    EXPECT_FALSE(GameStatic::saveHighScore("tutorial", 120));
    EXPECT_FALSE(GameStatic::saveHighScore("tutorial", 80));
    EXPECT_EQ(Prefs::getInt("high_score_tutorial"), 120);
    EXPECT_TRUE(GameStatic::saveHighScore("week-2", 1));
    EXPECT_EQ(GameStatic::getHighScore("week-2"), 1);
    EXPECT_FALSE(GameStatic::saveHighScore("mode-story", 0)) << "a zero never beats the default";
}

TEST(GameStatic, LatestInstanceIsTheHub) {
    TestEngine test;
    EXPECT_FALSE(*GameStatic::ins);
    auto* first = SceneObject::create("Hub")->addComponent<GameStatic>();
    EXPECT_EQ(GameStatic::ins->get(), first);
    auto* second = SceneObject::create("Hub2")->addComponent<GameStatic>();
    EXPECT_EQ(GameStatic::ins->get(), second);
}

TEST(SettingController, NoteDelayAndOpponentNotesDefaultsAndKeys) {
    TestEngine test;
    EXPECT_FLOAT_EQ(SettingController::timeNoteDelay(), 0.0f);
    EXPECT_TRUE(SettingController::isDisplayOpNote());
    SettingController::setTimeNoteDelay(-150);
    SettingController::setIsDisplayOpNote(false);
    EXPECT_FLOAT_EQ(Prefs::getFloat("timeNoteDelay"), -150.0f);
    EXPECT_EQ(Prefs::getInt("isDisplayOpNote", 7), 0);
    EXPECT_FALSE(SettingController::isDisplayOpNote());
    Prefs::setInt("isDisplayOpNote", 2);
    EXPECT_TRUE(SettingController::isDisplayOpNote());
}
