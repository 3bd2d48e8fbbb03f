// Draws the town's shop and inn offscreen on four screen shapes and writes
// the frames into $TUNEFALL_SCREENSHOT_DIR: the shop's buy list with a
// potion chosen (its tab dark blue), the same with keys (the focus on the
// prompt's yes button, the other slots waiting), the merchant's goodbye, and
// the inn's stay question. Runs only when that variable is set (tools/screenshots.sh
// refreshes docs/screenshots with it).
#include <gtest/gtest.h>

#include <string>

#include "overworld/walker/ControlManager.h"
#include "rpg/GameManager.h"
#include "rpg/menu/slots/ItemButton.h"
#include "rpg/inn/Inn.h"
#include "rpg/shop/Shop.h"
#include "support/PhoneShapes.h"
#include "support/ScreenshotFile.h"
#include "support/WorldFixture.h"

using namespace engine;
using namespace tunefall;
using namespace tunefall::test;

namespace {

class TownScreens : public ScreensOnShapes {};

TEST_P(TownScreens, TheShopsBuyListAndTheInnsQuestion) {
    const Shape& shape = GetParam();
    WorldFixture world(offscreenGame(shape));
    fitSafeArea(shape);
    ASSERT_TRUE(world.enter("Town"));
    GameManager::instance->get()->currentGold = 75;
    world.walker().PlaceAt({5.5f, 10.2f, 0});
    world.walk({0, 1}, 0.4);
    Shop& shop = *Shop::instance->get();
    ASSERT_TRUE(shop.open());
    shop.OpenBuyMenu();
    shop.SelectBuySlot(0);
    world.test().stepSeconds(0.2);
    writeScreenshot(world.test().engine(), shot("shop"));

    // With keys: a slot pressed puts the focus on the yes button, the other slots wait.
    ControlManager::instance->get()->mobile = false;
    shop.buyItemButtons[1]->sceneObject().getComponent<ItemButton>()->Press();
    world.test().stepSeconds(0.2);
    writeScreenshot(world.test().engine(), shot("shop-keys"));
    shop.CloseBuyPrompt();
    ControlManager::instance->get()->mobile = true;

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
    writeScreenshot(world.test().engine(), shot("inn"));
}

INSTANTIATE_TEST_SUITE_P(Phones, TownScreens, phoneShapes(), shapeName);

}  // namespace
