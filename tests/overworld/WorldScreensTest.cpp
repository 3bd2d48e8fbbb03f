// Draws the overworld offscreen on five screen shapes and writes the frames
// into $TUNEFALL_SCREENSHOT_DIR: the village with the player walking past
// the elder under the touch controls, and the town just after the way in
// from the village; and the village of a window turned from portrait to
// landscape. Runs only when that variable is set
// (tools/screenshots.sh refreshes docs/screenshots with it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/object/Transform.h"
#include "engine/render/Screen.h"
#include "support/PhoneShapes.h"
#include "support/ScreenshotFile.h"
#include "support/WorldFixture.h"

using namespace engine;
using namespace tunefall;
using namespace tunefall::test;

namespace {

class WorldScreensAtAnySize : public ::testing::Test {
protected:
    void SetUp() override {
        const char* wanted = std::getenv("TUNEFALL_SCREENSHOT_DIR");
        if (!wanted || !*wanted) GTEST_SKIP() << "set TUNEFALL_SCREENSHOT_DIR to draw the overworld";
        folder = wanted;
    }
    std::filesystem::path folder;
};

class WorldScreens : public WorldScreensAtAnySize, public ::testing::WithParamInterface<Shape> {};

TEST_P(WorldScreens, TheVillageMidWalkAndTheTownJustAfterTheWayIn) {
    const Shape& shape = GetParam();
    WorldFixture world(offscreenGame(shape));
    fitSafeArea(shape);
    ASSERT_TRUE(world.enter("HomePlayer"));
    // Inside the elder's zone from the start, so it waits until the walker leaves it.
    world.walker().PlaceAt({12.4f, 13.6f, 0});
    world.test().stepSeconds(0.6);
    world.holdStick({-1, 0.1f});
    world.test().stepSeconds(0.4);
    writeScreenshot(world.test().engine(), folder / ("village-walk-" + std::string(shape.name) + ".png"));

    world.walker().PlaceAt({11, 26.5f, 0});
    world.holdStick({0, 1});
    ASSERT_TRUE(world.waitForScene("Town"));
    world.test().stepSeconds(0.4);
    world.holdStick({0, 0});
    world.test().stepSeconds(0.4);
    writeScreenshot(world.test().engine(), folder / ("town-arrival-" + std::string(shape.name) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Phones, WorldScreens, phoneShapes(), shapeName);

TEST_F(WorldScreensAtAnySize, TheVillageOfAWindowTurnedToLandscape) {
    WorldFixture world(offscreenGame({"phone", 1080, 1920}));
    ASSERT_TRUE(world.enter("HomePlayer"));
    world.test().stepSeconds(0.5);
    resizeWindow(world.test().engine(), 1920, 1080);
    world.test().stepSeconds(0.5);
    ASSERT_EQ(Screen::width(), 1920);
    writeScreenshot(world.test().engine(), folder / "village-turned-1080x1920-to-1920x1080.png");
}

}  // namespace
