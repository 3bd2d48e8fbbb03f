/*
 * Tests the shop's rules without a map or a screen: buying, selling, checking item definitions and
 * stock, and timing the message line. The item and bag tests take their goods from an ItemShelf,
 * hand its bags to buy or sell together with a gold amount, and then read the shelf and the gold
 * to see what changed. A trade either happens completely or leaves both gold and bags as they
 * were. The message timer is advanced by hand, so no real time passes.
 */
#include <gtest/gtest.h>

#include "rpg/shop/ShopTill.h"
#include "rpg/shop/TimedMessage.h"
#include "support/ItemShelf.h"
#include "support/TestEngine.h"

using namespace tunefall;

namespace {

struct ShopTill : ::testing::Test {
    test::TestEngine test;
    test::ItemShelf shelf;
};

}  // namespace

TEST_F(ShopTill, APurchaseChargesOnlyOnceTheItemIsStored) {
    // One purchase with the state before and after it. Both bags are compared in full, so an item
    // put into the wrong bag or a second copy would show.
    struct Case {
        const char* what;
        int gold;
        const Item* item;
        bag::Slots items, equipment;
        Purchase purchase;
        int goldAfter;
        bag::Slots itemsAfter, equipmentAfter;
    };
    // The sword costs 50, so 60 gold leaves 10. In the full-bag rows the gold would be enough, so
    // the refusal comes from the bag alone and must not cost anything.
    const std::vector<Case> cases = {
        {"exact price", 10, shelf.potion, {"", "", ""}, {"", ""}, Purchase::Bought, 0, {"Potion", "", ""}, {"", ""}},
        {"one short", 9, shelf.potion, {"", "", ""}, {"", ""}, Purchase::NotEnoughGold, 9, {"", "", ""}, {"", ""}},
        {"full item bag",
         99,
         shelf.ether,
         {"Potion", "Potion", "Potion"},
         {"", ""},
         Purchase::BagFull,
         99,
         {"Potion", "Potion", "Potion"},
         {"", ""}},
        {"equipment to its bag",
         60,
         shelf.sword,
         {"", "", ""},
         {"Shield", ""},
         Purchase::Bought,
         10,
         {"", "", ""},
         {"Shield", "Sword"}},
        {"full equipment bag",
         60,
         shelf.sword,
         {"", "", ""},
         {"Shield", "Shield"},
         Purchase::BagFull,
         60,
         {"", "", ""},
         {"Shield", "Shield"}},
        {"nothing selected", 60, nullptr, {"", "", ""}, {"", ""}, Purchase::NoSelection, 60, {"", "", ""}, {"", ""}},
    };
    for (const Case& c : cases) {
        shelf.items = c.items;
        shelf.equipment = c.equipment;
        // The bags refer to the shelf's own slots, so what buy stores can be read from the shelf
        // afterwards.
        PartyBags bags = shelf.bags();
        int gold = c.gold;
        EXPECT_EQ(buy(c.item, gold, bags), c.purchase) << c.what;
        EXPECT_EQ(gold, c.goldAfter) << c.what;
        EXPECT_EQ(shelf.items, c.itemsAfter) << c.what;
        EXPECT_EQ(shelf.equipment, c.equipmentAfter) << c.what;
    }
    EXPECT_EQ(purchaseMessage(Purchase::NotEnoughGold), "Not enough gold!");
    EXPECT_EQ(purchaseMessage(Purchase::BagFull), "Your invontory is full!");
    // A completed purchase has no text, and on the shop screen no message line appears for it.
    EXPECT_EQ(purchaseMessage(Purchase::Bought), "");
}

TEST_F(ShopTill, ASalePaysOnlyForACopyThatLeftTheBag) {
    struct Case {
        const char* what;
        const Item* item;
        bag::Slots items, equipment;
        bool sold;
        int goldAfter;
        bag::Slots itemsAfter, equipmentAfter;
    };
    // Starting from 100 gold, a potion pays 5 and the shield 20. A sale takes the first copy and
    // leaves its slot empty without moving the others up: Potion, Potion, empty becomes empty,
    // Potion, empty.
    const std::vector<Case> cases = {
        {"one of two", shelf.potion, {"Potion", "Potion", ""}, {"", ""}, true, 105, {"", "Potion", ""}, {"", ""}},
        {"the last copy", shelf.potion, {"", "Potion", ""}, {"", ""}, true, 105, {"", "", ""}, {"", ""}},
        {"a stale selection", shelf.potion, {"", "", ""}, {"", ""}, false, 100, {"", "", ""}, {"", ""}},
        {"equipment", shelf.shield, {"", "", ""}, {"Sword", "Shield"}, true, 120, {"", "", ""}, {"Sword", ""}},
        {"nothing selected", nullptr, {"Potion", "", ""}, {"", ""}, false, 100, {"Potion", "", ""}, {"", ""}},
    };
    for (const Case& c : cases) {
        shelf.items = c.items;
        shelf.equipment = c.equipment;
        PartyBags bags = shelf.bags();
        int gold = 100;
        // The result tells whether a copy left the bag; a selected item that is no longer held
        // gives false and pays nothing.
        EXPECT_EQ(sell(c.item, gold, bags), c.sold) << c.what;
        EXPECT_EQ(gold, c.goldAfter) << c.what;
        EXPECT_EQ(shelf.items, c.itemsAfter) << c.what;
        EXPECT_EQ(shelf.equipment, c.equipmentAfter) << c.what;
    }
}

TEST_F(ShopTill, ImpossibleDefinitionsAndUnknownStockAreRefusedAtLoad) {
    EXPECT_EQ(itemDefinitionRefusal(*shelf.potion), std::nullopt);
    // The changes to the shelf's items last to the end of the test, and the stock check below
    // relies on the spoiled potion and sword.
    shelf.potion->offense = true;
    EXPECT_EQ(itemDefinitionRefusal(*shelf.potion), "is both a consumable and equipment");
    shelf.sword->defense = true;
    EXPECT_EQ(itemDefinitionRefusal(*shelf.sword), "is both a weapon and armour");
    shelf.shield->sellPrice = 41;
    EXPECT_EQ(itemDefinitionRefusal(*shelf.shield), "sells for more than it costs");
    // Price and sell price are both set to -1, so the item doesn't sell for more than it costs and
    // only the negative price can be the reason.
    shelf.ether->price = shelf.ether->sellPrice = -1;
    EXPECT_EQ(itemDefinitionRefusal(*shelf.ether), "has a negative price");

    // Makes the ether valid again, so that the stock has one name that has to pass.
    shelf.ether->price = 30, shelf.ether->sellPrice = 15;
    const std::vector<std::string> stock = checkedStock({"Ether", "", "Elixir", "Sword", "Potion"},
                                                        [this](std::string_view name) { return shelf.find(name); });
    // Refused names become empty slots rather than being removed, so the stock keeps its five
    // places and Ether its index. Elixir is unknown, and Sword and Potion were spoiled above.
    EXPECT_EQ(stock, (std::vector<std::string>{"Ether", "", "", "", ""}));
    EXPECT_TRUE(test.logged("Shop stock refused :: Elixir is not in the catalogue"));
    EXPECT_TRUE(test.logged("Shop stock refused :: Sword is both a weapon and armour"));
}

TEST(TimedMessage, ShowsForOneAndAHalfSecondsAfterTheLastShow) {
    TimedMessage message;
    message.show("Not enough gold!");
    message.advance(1.49f);
    EXPECT_TRUE(message.visible());
    // Showing a new text restarts the time: 1.49 + 1.0 seconds after the first message the line is
    // still up, and it goes only at 1.0 + 0.51 = 1.51 seconds after the second.
    message.show("Your invontory is full!");
    message.advance(1.0f);
    EXPECT_TRUE(message.visible()) << "the earlier message does not hide the later one";
    EXPECT_EQ(message.text(), "Your invontory is full!");
    message.advance(0.51f);
    EXPECT_FALSE(message.visible());
}
