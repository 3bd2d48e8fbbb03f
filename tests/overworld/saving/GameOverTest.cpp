/*
 * Drives the game-over screen with and without a save, through its buttons and through
 * LoadLastSave, and enters the loading scene directly to see where it leads without one. Both
 * game-over tests pass through a map first, then fetch the screen component from the canvas of the
 * scene they entered. Results are read from the scene that becomes active and from the party's
 * gold and position.
 */
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "overworld/saving/GameOver.h"
#include "rpg/GameManager.h"
#include "support/WorldFixture.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::WorldFixture;

namespace {

GameOver* gameOver() {
    SceneObject* screen = SceneObject::find("Game Over Canvas");
    return screen ? screen->getComponent<GameOver>() : nullptr;
}

}  // namespace

TEST(GameOverScreen, BeforeAnySaveThereIsNothingToLoadAndQuitLeadsToTheTitle) {
    WorldFixture world;
    ASSERT_TRUE(world.enter("HomePlayer"));
    ASSERT_TRUE(world.enter("GameOver", false));
    GameOver* screen = gameOver();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->loadButton->interactable());
    // The press goes through the disabled button, while the direct call skips the button
    // altogether, so LoadLastSave has to cope with a missing save by itself.
    screen->loadButton->press();
    screen->LoadLastSave();
    world.test().step(3);
    EXPECT_EQ(world.activeScene(), "GameOver");
    screen->quitButton->press();
    EXPECT_TRUE(world.waitForScene("Title"));
}

TEST(GameOverScreen, WithASaveLoadTakesThePartyBackToTheSavedSceneAndPlace) {
    WorldFixture world;
    ASSERT_TRUE(world.enter("Town"));
    world.walker().PlaceAt({8, 8, 0});
    GameManager::instance->get()->currentGold = 99;
    GameManager::instance->get()->SaveData();
    // Clearing the gold after the save means that 99 can come back only from the stored data.
    GameManager::instance->get()->currentGold = 0;
    ASSERT_TRUE(world.enter("GameOver", false));
    GameOver* screen = gameOver();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->loadButton->interactable());
    screen->loadButton->press();
    ASSERT_TRUE(world.waitForScene("LoadingScene"));
    ASSERT_TRUE(world.waitForScene("Town"));
    world.test().step(3);
    EXPECT_EQ(GameManager::instance->get()->currentGold, 99);
    EXPECT_NEAR(world.walker().transform().position().x, 8, 1e-4);
    EXPECT_NEAR(world.walker().transform().position().y, 8, 1e-4);
}

TEST(GameOverScreen, TheLoadingSceneWithoutASaveGoesBackToTheTitle) {
    WorldFixture world;
    ASSERT_TRUE(world.enter("LoadingScene", false));
    EXPECT_TRUE(world.waitForScene("Title"));
    EXPECT_EQ(world.test().countLogged("LoadingScene :: no saved scene to load"), 1u);
}
