// Draws the town's shop and inn offscreen on four screen shapes and writes
// the frames into $TUNEFALL_SCREENSHOT_DIR: the shop's buy list with a
// potion chosen (its tab dark blue), the merchant's goodbye, and the inn's
// stay question. Runs only when that variable is set (tools/screenshots.sh
// refreshes docs/screenshots with it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "rpg/GameManager.h"
#include "rpg/inn/Inn.h"
#include "rpg/shop/Shop.h"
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

class TownScreens : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        const char* wanted = std::getenv("TUNEFALL_SCREENSHOT_DIR");
        if (!wanted || !*wanted) GTEST_SKIP() << "set TUNEFALL_SCREENSHOT_DIR to draw the shop and the inn";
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

TEST_P(TownScreens, TheShopsBuyListAndTheInnsQuestion) {
    const Shape& shape = GetParam();
    WorldFixture world(screen(shape));
    ASSERT_TRUE(world.enter("Town"));
    GameManager::instance->get()->currentGold = 75;
    world.walker().PlaceAt({5.5f, 10.2f, 0});
    world.walk({0, 1}, 0.4);
    Shop& shop = *Shop::instance->get();
    ASSERT_TRUE(shop.open());
    shop.OpenBuyMenu();
    shop.SelectBuySlot(0);
    world.test().stepSeconds(0.2);
    writeScreenshot(world.test().engine(), folder / ("shop-" + std::string(shape.name) + ".png"));

    shop.CloseShop();
    world.test().stepSeconds(0.2);
    writeScreenshot(world.test().engine(), folder / ("shop-farewell-" + std::string(shape.name) + ".png"));
    world.tap(KeyCode::Return);
    world.walker().PlaceAt({6.5f, 4.3f, 0});
    world.walk({0, 1}, 0.4);
    Inn& inn = *Inn::instance->get();
    ASSERT_TRUE(inn.open());
    inn.OpenInnPrompt();
    world.test().stepSeconds(0.2);
    writeScreenshot(world.test().engine(), folder / ("inn-" + std::string(shape.name) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Phones, TownScreens,
                         ::testing::Values(Shape{"tall", 1080, 2400}, Shape{"phone", 1080, 1920},
                                           Shape{"tablet", 1536, 2048}, Shape{"landscape", 960, 540}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
