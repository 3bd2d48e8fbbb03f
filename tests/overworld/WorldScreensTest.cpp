// Draws the overworld offscreen on four screen shapes and writes the frames
// into $TUNEFALL_SCREENSHOT_DIR: the village with the player walking past
// the elder under the touch controls, and the town just after the way in
// from the village. Runs only when that variable is set
// (tools/screenshots.sh refreshes docs/screenshots with it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/object/Transform.h"
#include "support/ScreenshotFile.h"
#include "support/WorldFixture.h"

using namespace engine;
using namespace tunefall;
using namespace tunefall::test;

namespace {

struct Shape {
    const char* name;
    int width, height;
};

class WorldScreens : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        const char* wanted = std::getenv("TUNEFALL_SCREENSHOT_DIR");
        if (!wanted || !*wanted) GTEST_SKIP() << "set TUNEFALL_SCREENSHOT_DIR to draw the overworld";
        folder = wanted;
    }
    static TestEngineOptions screen(const Shape& shape) {
        TestEngineOptions options = withGameAssets();
        options.offscreen = true;
        options.screenWidth = shape.width;
        options.screenHeight = shape.height;
        return options;
    }
    std::filesystem::path folder;
};

TEST_P(WorldScreens, TheVillageMidWalkAndTheTownJustAfterTheWayIn) {
    const Shape& shape = GetParam();
    WorldFixture world(screen(shape));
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

INSTANTIATE_TEST_SUITE_P(Phones, WorldScreens,
                         ::testing::Values(Shape{"tall", 1080, 2400}, Shape{"phone", 1080, 1920},
                                           Shape{"tablet", 1536, 2048}, Shape{"landscape", 960, 540}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
