/*
 * Checks that the play scene's stage is prepared from the song chosen in LevelController.
 * StartGame has to come before the scene load or the template query, as both depend on that
 * choice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/PrefetchedTextures.h"
#include "engine/scene/SceneManager.h"
#include "rhythm/LevelController.h"
#include "rhythm/PlayStage.h"
#include "support/PlayFixture.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

TEST(PlayStage, AnAsyncLoadOfThePlaySceneDecodesTheSongsStagePictureBeforeTheSceneIsBuilt) {
    PlayFixture play;
    const std::string song = "linh-lan_mua-thu-ha-noi";
    LevelController::Instance()->StartGame(GameMode::FreePlay, song, false);
    engine::SceneLoad load = play.test().engine().scenes().loadSceneAsync("Game");
    // Holding activation separates decoding from building the scene, so the picture can be seen
    // waiting before anything takes it. The loop ends at progress 0.9, or after 600 frames if
    // loading stalls.
    load.setAllowSceneActivation(false);
    for (int i = 0; i < 600 && load.progress() < 0.9f; ++i) play.test().step();
    const auto picture = play.test().assetsDir() / ("play/stage_" + song + ".png");
    EXPECT_TRUE(engine::prefetchedTextures::waiting(picture));
    load.setAllowSceneActivation(true);
    play.test().step();
    ASSERT_NE(GameController::THIS->get(), nullptr);
    ASSERT_TRUE(play.waitUntilPlaying());
    EXPECT_EQ(play.controller().songID, song);
    EXPECT_FALSE(engine::prefetchedTextures::waiting(picture)) << "the stage took the decoded picture";
}

TEST(PlayStage, OnlyThePlaySceneWithASongNamesAStage) {
    PlayFixture play;
    EXPECT_TRUE(playSceneStartTemplates("Main").empty());
    LevelController::Instance()->StartGame(GameMode::FreePlay, "tutorial", false);
    EXPECT_EQ(playSceneStartTemplates("Game"), (std::vector<std::string>{"maps/tutorial"}));
    // Asked again now that a song is chosen: the song alone is not enough, the scene must be the
    // play scene too.
    EXPECT_TRUE(playSceneStartTemplates("Main").empty());
}

}  // namespace
