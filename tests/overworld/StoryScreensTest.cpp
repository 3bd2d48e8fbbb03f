// Draws the story's screens offscreen on five screen shapes and writes them
// into $TUNEFALL_SCREENSHOT_DIR: the elder speaking in the dialog box over
// the village, the found-item message of his gift and of a chest, the save
// menu and the save indicator at the crystal (the game menu is drawn by
// GameMenuScreensTest). Runs only when that variable is set
// (tools/screenshots.sh refreshes docs/screenshots with it).
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "overworld/saving/Save.h"
#include "support/PhoneShapes.h"
#include "support/ScreenshotFile.h"
#include "support/WorldFixture.h"

using namespace engine;
using namespace tunefall;
using namespace tunefall::test;

namespace {

class StoryScreens : public ScreensOnShapes {};

TEST_P(StoryScreens, TheElderSpeaksHisGiftIsFoundAndTheGameIsSaved) {
    WorldFixture world(offscreenGame(GetParam()));
    fitSafeArea(GetParam());
    ASSERT_TRUE(world.enter("HomePlayer"));
    world.walker().PlaceAt(SceneObject::find("Elder Talk")->transform().position() + Vec3{0, -1.4f, 0});
    world.test().stepSeconds(0.3);
    world.tap(KeyCode::Return);
    world.test().stepSeconds(0.2);
    writeScreenshot(world.test().engine(), shot("dialog-elder"));
    world.test().stepSeconds(0.5);
    writeScreenshot(world.test().engine(), shot("found-item"));
    for (int line = 0; line < 3; ++line) world.tap(KeyCode::Return);
    world.test().stepSeconds(3);

    world.walker().PlaceAt(SceneObject::find("Chest villageChestPotion")->transform().position() + Vec3{0.9f, -0.5f, 0});
    world.test().stepSeconds(0.3);
    world.tap(KeyCode::Return);
    world.test().stepSeconds(0.8);
    writeScreenshot(world.test().engine(), shot("chest-found"));
    world.test().stepSeconds(3);

    world.walker().PlaceAt(SceneObject::find("Save Crystal")->transform().position() + Vec3{-0.9f, -0.3f, 0});
    world.test().stepSeconds(0.3);
    world.tap(KeyCode::Return);
    world.test().stepSeconds(0.2);
    writeScreenshot(world.test().engine(), shot("save-menu"));
    Save::instance->get()->SaveGame();
    world.test().stepSeconds(1.1);
    writeScreenshot(world.test().engine(), shot("save-indicator"));
}

INSTANTIATE_TEST_SUITE_P(Phones, StoryScreens, phoneShapes(), shapeName);

}  // namespace
