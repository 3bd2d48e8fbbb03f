// The slot buttons outside the game menu: the battle's item list and the
// shop's lists, each reading its own highlight and press.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "overworld/walker/ControlManager.h"
#include "rpg/GameManager.h"
#include "rpg/battle/BattleManager.h"
#include "rpg/items/Item.h"
#include "rpg/menu/slots/ItemButton.h"
#include "rpg/shop/Shop.h"
#include "support/ScriptedDice.h"
#include "support/WorldFixture.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::WorldFixture;

namespace {

const std::string kPotion = "Thuốc Hồi Máu";
const std::string kEther = "Nước Tinh Thần";

GameManager& party() { return *GameManager::instance->get(); }
SceneObject* selected() { return EventSystem::current()->currentSelectedObject(); }
// Expects a button whose object also carries an ItemButton; the result is dereferenced without a
// check. Tests need this step because the lists here hold Button references, while Press belongs
// to the slot.
ItemButton& slotOf(const Ref<Button>& button) { return *button->sceneObject().getComponent<ItemButton>(); }

struct BattleItemSlots : ::testing::Test {
    BattleItemSlots() {
        EXPECT_TRUE(world.enter("Field"));
        ControlManager::instance->get()->mobile = false;
        // Assigning the list's own size empties every slot and keeps their number, which the first
        // test compares with the number of buttons.
        party().itemsHeld.assign(party().itemsHeld.size(), "");
        party().itemsHeld[0] = kPotion;
        party().itemsHeld[1] = kEther;
        // The dice value and the bag are set before the battle starts and the list is shown, so
        // both are in place when they are read.
        dice.indices = {0};  // Zuvo first
        EXPECT_TRUE(battle().BattleStart({"Sên Xanh"}, false));
        world.test().step();
        battle().ShowItems();
    }
    BattleManager& battle() { return *BattleManager::instance->get(); }
    // Declared before the world, so it is built first and destroyed last: the dice exist as long
    // as the world that may roll them.
    test::ScriptedDice dice;
    WorldFixture world;
};

TEST_F(BattleItemSlots, EveryBagSlotHasAButtonAndTheListOpensOnTheFirst) {
    EXPECT_EQ(battle().itemButtons.size(), party().itemsHeld.size());
    EXPECT_EQ(selected(), &battle().itemButtons[0]->sceneObject());
    EXPECT_EQ(battle().battleItemName->text(), kPotion);
    EXPECT_EQ(battle().battleItemSprite->color().a, 1.0f);
}

TEST_F(BattleItemSlots, AHighlightShowsTheSlotAndAPressMovesOnToUse) {
    // The list opens on slot 0, so one step to the right lands on slot 1. The highlight alone
    // makes the ether active; the press afterwards just moves the selection on to the use button.
    world.tap(KeyCode::RightArrow);
    EXPECT_EQ(battle().buttonValue, 1);
    EXPECT_EQ(battle().activeItem()->itemName, kEther);
    EXPECT_EQ(battle().battleItemName->text(), kEther);
    slotOf(battle().itemButtons[1]).Press();
    EXPECT_EQ(selected(), &battle().useItemButton->sceneObject());
    // Only slots 0 and 1 are filled. Pressing an empty one must drop the ether chosen before,
    // otherwise it would still be the active item.
    slotOf(battle().itemButtons[4]).Press();
    EXPECT_EQ(battle().activeItem(), nullptr);
    EXPECT_EQ(battle().battleItemName->text(), "No items!");
    EXPECT_EQ(battle().battleItemDescription->text(), "");
    EXPECT_EQ(battle().battleItemSprite->color().a, 0.0f);
}

// Just below the merchant's zone under the town's market stalls.
constexpr Vec3 kBelowTheMerchant{5.5f, 10.2f, 0};

struct ShopSlots : ::testing::Test {
    ShopSlots() {
        EXPECT_TRUE(world.enter("Town"));
        ControlManager::instance->get()->mobile = false;
        party().itemsHeld.assign(party().itemsHeld.size(), "");
        party().itemsHeld[0] = kEther;
        // The walker is put outside the zone and then walks in, so the shop is opened by the walk
        // and not by a direct call.
        world.walker().PlaceAt(kBelowTheMerchant);
        world.walk({0, 1}, 0.4);  // up to the counter
        EXPECT_TRUE(shop().open());
    }
    Shop& shop() { return *Shop::instance->get(); }
    WorldFixture world;
};

TEST_F(ShopSlots, HighlightsFillEachListsDetailsAndEmptySlotsSaySo) {
    shop().OpenBuyMenu();
    slotOf(shop().buyItemButtons[1]).sceneObject().getComponent<Button>()->select();
    EXPECT_EQ(shop().buyItemName->text(), shop().itemsForSale[1]);
    // With n goods the last index is n - 1, so n + 1 lies outside the list and must be treated
    // like an empty slot.
    shop().HighlightSlot(static_cast<int>(shop().itemsForSale.size()) + 1);
    EXPECT_EQ(shop().buyItemName->text(), "Select an item!");

    shop().OpenSellMenu();
    // A highlight is enough to fill the details and the price; nothing is pressed and no prompt
    // opens here.
    shop().sellItemButtons[0]->select();
    EXPECT_EQ(shop().sellItemName->text(), kEther);
    EXPECT_EQ(shop().sellItemPrice->text(), "Sell for 15g?");
    shop().sellItemButtons[3]->select();
    EXPECT_EQ(shop().sellItemName->text(), "No items to sell!");

    shop().OpenSellEquipItemsMenu();
    shop().sellEquipItemButtons[5]->select();
    EXPECT_EQ(shop().sellEquipItemName->text(), "No equipment to sell!");
}

std::vector<bool> buySlotsPressable(const Shop& shop) {
    std::vector<bool> pressable;
    for (const Ref<Button>& button : shop.buyItemButtons) pressable.push_back(button->interactable());
    return pressable;
}

TEST_F(ShopSlots, ABuyPressFocusesYesAndHoldsTheOtherSlotsUntilThePromptCloses) {
    // One answer to the buy prompt: the gold and bag it starts from, what the player does, and
    // whether a purchase follows. The answer takes the fixture as its argument, so the lambdas
    // need no captures.
    struct Case {
        const char* outcome;
        int gold;
        bool fullBag;
        std::function<void(ShopSlots&)> answer;
        bool bought;
    };
    // Return reaches the yes button because the press on the slot has moved the selection there.
    // If that focus were lost, the purchase in the first case would fail.
    const auto yes = [](ShopSlots& t) { t.world.tap(KeyCode::Return); };
    const std::vector<Case> cases = {
        {"bought", 99, false, yes, true},
        {"not enough gold", 0, false, yes, false},
        {"bag full", 99, true, yes, false},
        {"said no", 99, false, [](ShopSlots& t) { t.shop().CloseBuyPrompt(); }, false},
        {"cancelled", 99, false, [](ShopSlots& t) { t.world.tap(KeyCode::Escape); }, false}};
    // The cases rest on a price from 1 to 99: 99 gold must be enough to buy and 0 gold must not.
    const int price = party().GetItemDetails(shop().itemsForSale[1])->price;
    shop().itemsForSale[2] = "";  // a blank slot stays unpressable throughout
    // The two expected patterns. While the prompt is open only slot 1 can be pressed; after it
    // closes every slot can except the blank slot 2, which must not be switched on along with the
    // rest.
    std::vector<bool> held(shop().buyItemButtons.size(), false);
    held[1] = true;
    std::vector<bool> released(shop().buyItemButtons.size(), true);
    released[2] = false;
    for (const Case& c : cases) {
        // Gold and bag are set anew in each round because all cases share one shop, and the first
        // one spends gold and fills a slot.
        party().currentGold = c.gold;
        party().itemsHeld.assign(party().itemsHeld.size(), c.fullBag ? kEther : "");
        shop().OpenBuyMenu();
        slotOf(shop().buyItemButtons[1]).Press();
        EXPECT_EQ(selected(), &shop().yesButtonBuy->sceneObject()) << c.outcome;
        EXPECT_EQ(buySlotsPressable(shop()), held) << c.outcome << ": only the pressed slot while the prompt is open";
        c.answer(*this);
        // The prompt closes and the slots are released whatever the outcome; gold changes in the
        // bought case alone. A refusal for lack of gold or space must cost nothing.
        EXPECT_EQ(party().currentGold, c.bought ? c.gold - price : c.gold) << c.outcome;
        EXPECT_FALSE(shop().buyPrompt->activeSelf()) << c.outcome;
        EXPECT_EQ(buySlotsPressable(shop()), released) << c.outcome;
        EXPECT_EQ(selected(), &shop().buyItemButtons[0]->sceneObject()) << c.outcome << ": back on the list";
        world.test().stepSeconds(1.6);  // the message line goes
    }
}

TEST_F(ShopSlots, WithTouchControlsABuyPressLeavesTheOtherSlotsAlone) {
    ControlManager::instance->get()->mobile = true;
    shop().OpenBuyMenu();
    slotOf(shop().buyItemButtons[1]).Press();
    EXPECT_TRUE(shop().buyPrompt->activeSelf());
    EXPECT_EQ(selected(), nullptr) << "nothing highlighted under a finger";
    // Every slot is expected to be pressable, the pressed one included, so this relies on the shop
    // having goods for each button.
    EXPECT_EQ(buySlotsPressable(shop()), std::vector<bool>(shop().buyItemButtons.size(), true));
}

TEST_F(ShopSlots, ASellPressFocusesItsYesButton) {
    // The fixture prepares just the item bag, so the equipment bag is given known contents here.
    party().equipItemsHeld.assign(party().equipItemsHeld.size(), "");
    party().equipItemsHeld[0] = "Gậy Tre";
    shop().OpenSellMenu();
    slotOf(shop().sellItemButtons[0]).Press();
    EXPECT_EQ(selected(), &shop().yesButtonSell->sceneObject());
    // Cancelling the first sell prompt brings the selection back to the list before the equipment
    // list is opened, which has a yes button of its own.
    world.tap(KeyCode::Escape);
    EXPECT_EQ(selected(), &shop().sellItemButtons[0]->sceneObject());
    shop().OpenSellEquipItemsMenu();
    slotOf(shop().sellEquipItemButtons[0]).Press();
    EXPECT_EQ(selected(), &shop().yesButtonSellEqipItem->sceneObject());
}

TEST_F(ShopSlots, APressSelectsTheSlotWithItsPrompt) {
    shop().OpenSellMenu();
    slotOf(shop().sellItemButtons[0]).Press();
    EXPECT_EQ(shop().selectedItem()->itemName, kEther);
    EXPECT_TRUE(shop().sellPrompt->activeSelf());
    // SellItem takes no argument and sells the item chosen by the press. The bag held a single
    // ether, so none may be left.
    shop().SellItem();
    EXPECT_FALSE(party().HasItem(kEther));
}

}  // namespace
