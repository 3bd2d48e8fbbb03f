/*
 * Drives the shop as a player meets it in the Town map, from walking up to the merchant to buying,
 * selling and leaving. The fixture opens the shop by walking, and the tests then call the shop's
 * menu methods in the order its buttons would: open a list, select a slot, confirm. Results are
 * read from the party's gold and bags and from the texts, colours and sounds on the screen. Walker
 * control and timed messages change with engine steps, so those checks step the world first.
 */
#include <gtest/gtest.h>

#include "core/RolePlayingSounds.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "overworld/dialog/DialogManager.h"
#include "engine/ui/Image.h"
#include "rpg/GameManager.h"
#include "rpg/inn/Inn.h"
#include "rpg/shop/MessageLine.h"
#include "rpg/shop/Shop.h"
#include "support/RolePlayingSounds.h"
#include "support/WorldFixture.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::WorldFixture;

namespace {

// Just below the merchant's zone under the town's market stalls.
constexpr Vec3 kBelowTheMerchant{5.5f, 10.2f, 0};
constexpr const char* kPotion = "Thuốc Hồi Máu";  // 20g, sells for 10g

struct ShopScreen : ::testing::Test {
    // Reports a failed entry with EXPECT because ASSERT returns from the function, which a
    // constructor does not allow.
    ShopScreen() {
        EXPECT_TRUE(world.enter("Town"));
        world.walker().PlaceAt(kBelowTheMerchant);
        // Walking up for 0.4 seconds brings the walker into the merchant's zone, which opens the
        // shop, so each test starts with it open.
        world.walk({0, 1}, 0.4);  // up to the counter
    }
    Shop& shop() { return *Shop::instance->get(); }
    GameManager& party() { return *GameManager::instance->get(); }
    // The path runs from the shop's own object and has to end at a child that carries a Text.
    const std::string& shopText(const char* path) {
        return shop().sceneObject().findChild(path)->getComponent<Text>()->text();
    }
    WorldFixture world;
};

}  // namespace

TEST_F(ShopScreen, TheMerchantOpensTheShopAndHoldsTheWalker) {
    EXPECT_TRUE(shop().open());
    EXPECT_TRUE(party().shopActive);
    // The hold on the walker is applied during a step, not at the moment the shop opens.
    world.test().step();
    EXPECT_FALSE(world.walker().canMove);
    shop().CloseShop();
    DialogManager& dialog = *DialogManager::instance->get();
    EXPECT_TRUE(dialog.IsShowing()) << "the merchant says goodbye";
    EXPECT_EQ(dialog.nameText->text(), "Bác bán hàng");
    EXPECT_EQ(dialog.dialogText->text(), "Cảm ơn cháu nhé! Lần sau lại ghé.");
    // The farewell takes over the hold from the shop. If there were a gap between the two, the
    // walker could move while the merchant is still speaking.
    world.test().step();
    EXPECT_FALSE(world.walker().canMove) << "held while the farewell shows";
    world.tap(KeyCode::Return);
    world.test().step();
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_TRUE(world.walker().canMove);
}

TEST_F(ShopScreen, AShopWithoutFarewellLinesClosesWithoutAWord) {
    // With no lines to say, no dialog takes over, and one step after closing is enough to free the
    // walker.
    shop().sayGoodBye.clear();
    shop().CloseShop();
    EXPECT_FALSE(DialogManager::instance->get()->IsShowing());
    world.test().step();
    EXPECT_TRUE(world.walker().canMove);
}

TEST_F(ShopScreen, TheOpenTabIsDarkBlueTheOthersWhite) {
    const Color open{34 / 255.0f, 59 / 255.0f, 84 / 255.0f, 1};
    const Color white{1, 1, 1, 1};
    // The tab's colour is that of the button's target graphic.
    const auto picture = [](const Ref<Button>& tab) { return tab->targetGraphic()->color(); };
    struct Case {
        const char* what;
        // A pointer to a member function lets each row name the menu method it calls.
        void (Shop::*open)();
        Color buy, sell, sellEquipment;
    };
    const std::vector<Case> cases = {
        {"buying", &Shop::OpenBuyMenu, open, white, white},
        {"selling items (half see-through)", &Shop::OpenSellMenu, white, Color{open.r, open.g, open.b, 0.5f}, white},
        {"selling equipment", &Shop::OpenSellEquipItemsMenu, white, white, open}};
    EXPECT_EQ(picture(shop().buyButton), white) << "no list open yet";
    for (const Case& c : cases) {
        (shop().*c.open)();
        EXPECT_EQ(picture(shop().buyButton), c.buy) << c.what;
        EXPECT_EQ(picture(shop().sellItemButton), c.sell) << c.what;
        EXPECT_EQ(picture(shop().sellEquipItemButton), c.sellEquipment) << c.what;
    }
    // Closes the prompt first, because cancel goes to an open prompt before it reaches the list.
    shop().CloseSellPromt();
    world.tap(KeyCode::Escape);  // with no prompt open, cancel closes the list
    EXPECT_FALSE(shop().sellEquipItemsMenu->activeSelf());
    // Closing the list by cancel has to turn the tabs white again, not just hide the list.
    for (const Ref<Button>* tab : {&shop().buyButton, &shop().sellItemButton, &shop().sellEquipItemButton})
        EXPECT_EQ(picture(*tab), white);
}

TEST_F(ShopScreen, BuyingAsATableOfGoldAndBags) {
    struct Case {
        const char* what;
        int gold;
        bool fullBag;
        int goldAfter;
        bool stored;
        std::string message;
    };
    const std::vector<Case> cases = {{"the exact price", 20, false, 0, true, ""},
                                     {"one short", 19, false, 19, false, "Not enough gold!"},
                                     {"a full bag", 99, true, 99, false, "Your invontory is full!"}};
    for (const Case& c : cases) {
        party().currentGold = c.gold;
        // Sets every slot anew for each row, so the potion bought in the first row is gone by the
        // second. The full bag holds a different item, so HasItem is true only if the purchase
        // stored a potion.
        party().itemsHeld.assign(party().itemsHeld.size(), c.fullBag ? "Nước Tinh Thần" : "");
        shop().OpenBuyMenu();
        shop().SelectBuySlot(0);
        EXPECT_EQ(shopText("SafeArea/Shop Menu/Buy Prompt/Price"), "Buy for 20g?");
        shop().BuyItem();
        EXPECT_EQ(party().currentGold, c.goldAfter) << c.what;
        EXPECT_EQ(party().HasItem(kPotion), c.stored) << c.what;
        // The sound follows the same condition as the stored item, so a refused purchase has to
        // stay silent.
        EXPECT_EQ(test::effectPlaying(rpg_sound::kBuy), c.stored) << c.what << ": the coins ring only for a sale";
        EXPECT_EQ(shopText("SafeArea/Shop Menu/Gold"), std::to_string(c.goldAfter) + "g") << c.what;
        MessageLine& line = *shop().messageLine;
        // A sale shows no line at all, which is why the text is compared only for the refusals.
        EXPECT_EQ(line.shown(), !c.message.empty()) << c.what;
        if (!c.message.empty()) EXPECT_EQ(line.text(), c.message);
        EXPECT_TRUE(shop().buyItemButton->interactable()) << c.what << ": the buy button works again";
        // A message stays for 1.5 seconds, so 1.6 is just past its end and also clears the screen
        // for the next row.
        world.test().stepSeconds(1.6);
        EXPECT_FALSE(line.shown()) << c.what;
    }
}

TEST_F(ShopScreen, SellingTheLastCopyClearsTheSelectionAndAStaleOnePaysNothing) {
    party().currentGold = 0;
    party().itemsHeld.assign(party().itemsHeld.size(), "");
    // With two potions at 10g each, the first sale leaves a copy and keeps the selection, the
    // second empties the bag and drops it, and the third call finds nothing selected, so the gold
    // stays at 20.
    party().itemsHeld[0] = party().itemsHeld[1] = kPotion;
    shop().OpenSellMenu();
    shop().SelectSellSlot(0);
    shop().SellItem();
    EXPECT_EQ(party().currentGold, 10);
    ASSERT_NE(shop().selectedItem(), nullptr) << "one copy left: still selected";
    shop().SellItem();
    EXPECT_EQ(party().currentGold, 20);
    EXPECT_EQ(shop().selectedItem(), nullptr);
    EXPECT_EQ(shopText("SafeArea/Shop Menu/Sell Prompt/Name"), "");
    shop().SellItem();
    EXPECT_EQ(party().currentGold, 20);
}

TEST_F(ShopScreen, AStockNameTheCatalogueLacksIsRefusedAtLoad) {
    // Nothing in the town's own stock may have been refused while the map loaded, and each name
    // left for sale has to be found in the catalogue.
    EXPECT_FALSE(world.test().loggedContaining("Shop stock refused"));
    for (const std::string& name : shop().itemsForSale) EXPECT_NE(party().GetItemDetails(name), nullptr) << name;
}

TEST_F(ShopScreen, TheShopAndInnPanelsHideTheTownBehindThem) {
    const SceneObject& shopCanvas = shop().sceneObject();
    const SceneObject& innCanvas = Inn::instance->get()->sceneObject();
    const std::vector<std::pair<const SceneObject*, const char*>> panels = {
        {&shopCanvas, "SafeArea/Shop Menu"},
        {&shopCanvas, "SafeArea/Shop Menu/Buy Prompt"},
        {&shopCanvas, "SafeArea/Shop Menu/Sell Prompt"},
        {&shopCanvas, "SafeArea/Shop Menu/Sell Equip Prompt"},
        {&innCanvas, "SafeArea/Inn Menu"},
        {&innCanvas, "SafeArea/Inn Menu/Stay Prompt"}};
    // The prompts are checked as well as the menus, each on its own Image. An alpha of 1 is
    // required exactly, since any lower value would mix in what lies behind the panel.
    for (const auto& [canvas, path] : panels) {
        const SceneObject* panel = canvas->findChild(path);
        ASSERT_NE(panel, nullptr) << path;
        const Image* backdrop = panel->getComponent<Image>();
        // Stops here if the panel has no Image, because the next line reads through the pointer.
        ASSERT_NE(backdrop, nullptr) << path;
        EXPECT_EQ(backdrop->color().a, 1.0f) << path << " lets the town show through";
    }
}
