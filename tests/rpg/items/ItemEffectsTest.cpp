/*
 * Checks what each kind of item does to a member and to the bags. The fixture builds a small
 * catalogue, one member and two slot lists; use() sends an item through applyInField, while the
 * battle test calls applyInBattle on separate vitals. Both return a list of steps: Consumed means
 * the item worked and left its bag, Refused means it stayed, and an empty list means the item has
 * no effect there. PartyBags looks names up in the catalogue, so a name missing from it can be
 * neither added nor put back.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/object/SceneObject.h"
#include "rpg/items/Item.h"
#include "rpg/items/PartyBags.h"
#include "rpg/party/CharacterStatus.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;
using Steps = std::vector<UseStep>;

namespace {

constexpr UseStep kUsed = UseStep::Consumed;
constexpr UseStep kRefused = UseStep::Refused;

struct ItemEffects : ::testing::Test {
    ItemEffects() {
        define("Potion", [](Item& i) {
            i.item = i.affectHP = true;
            i.amountToChange = 30;
        });
        // 150 is more than the member's 100 HP on purpose, so that a revival has to be capped.
        define("Revive", [](Item& i) {
            i.item = i.affectHP = i.revive = true;
            i.amountToChange = 150;
        });
        define("Ether", [](Item& i) {
            i.item = i.affectMP = true;
            i.amountToChange = 5;
        });
        define("Tonic", [](Item& i) {
            i.item = i.raiseOffense = true;
            i.amountToChange = 2;
        });
        define("Book", [](Item& i) {
            i.item = i.raiseExp = true;
            i.amountToChange = 50;
        });
        define("Sword", [](Item& i) {
            i.offense = true;
            i.offenseStrength = 5;
        });
        define("Axe", [](Item& i) {
            i.offense = true;
            i.offenseStrength = 9;
        });
        define("Mail", [](Item& i) {
            i.defense = true;
            i.defenseStrength = 4;
        });
        auto* object = SceneObject::create("An");
        // The object is inactive while the member is filled in, so activation comes after its
        // limits and current values are set.
        object->setActive(false);
        member = object->addComponent<CharacterStatus>();
        member->maxLevel = 5;
        member->firstNextLevelEXP = 100;
        member->maxHP = 100;
        member->currentHP = 60;
        member->maxSP = 10;
        member->currentSP = 4;
        object->setActive(true);
    }
    // Creates the item on its own scene object and lets the callback set its flags. The name
    // serves as both itemName and catalogue key, so defining a name twice would replace the first
    // entry.
    void define(const std::string& name, const std::function<void(Item&)>& author) {
        Item* item = SceneObject::create(name)->addComponent<Item>();
        item->itemName = name;
        author(*item);
        catalogue[name] = item;
    }
    // Returns a view of the fixture's two slot lists, not a copy of them, so it must not outlive
    // the fixture. The lookup answers nullptr for an unknown name. It builds a std::string because
    // this map cannot be searched by string_view.
    PartyBags bags() {
        return PartyBags(items, equipment, [this](std::string_view name) -> const Item* {
            const auto found = catalogue.find(std::string(name));
            return found == catalogue.end() ? nullptr : found->second;
        });
    }
    // The name has to be in the catalogue, or at() throws; it need not be in a bag, which is how
    // the test of an item not held reaches the refusal.
    Steps use(const std::string& name) {
        PartyBags view = bags();
        return catalogue.at(name)->applyInField(*member, view);
    }

    // Declared first, so the engine runs before the constructor creates scene objects and is the
    // last member destroyed.
    TestEngine test;
    std::map<std::string, Item*> catalogue;
    bag::Slots items{"", "", "", ""};
    bag::Slots equipment{"", "", ""};
    CharacterStatus* member = nullptr;
};

}  // namespace

TEST_F(ItemEffects, HealingItemsOnEveryKindOfMember) {
    struct Case {
        const char* item;
        int hpBefore;
        Steps steps;
        int hpAfter;
    };
    // A potion adds 30 up to the maximum of 100: 60 becomes 90, while 90 stops at 100. It is
    // refused at full health and at 0 HP, where only Revive works. Revive in turn is refused for
    // anyone conscious, even at 5 HP.
    const std::vector<Case> cases = {
        {"Potion", 60, {kUsed}, 90},      {"Potion", 90, {kUsed}, 100},    {"Potion", 100, {kRefused}, 100},
        {"Potion", 0, {kRefused}, 0},     {"Revive", 5, {kRefused}, 5},    {"Revive", 0, {kUsed}, 100},
        {"Revive", 100, {kRefused}, 100},
    };
    for (const Case& c : cases) {
        items = {c.item, "", "", ""};
        member->currentHP = c.hpBefore;
        EXPECT_EQ(use(c.item), c.steps) << c.item << " at " << c.hpBefore;
        EXPECT_EQ(member->currentHP, c.hpAfter) << c.item << " at " << c.hpBefore;
        EXPECT_EQ(items[0].empty(), c.steps == Steps{kUsed}) << "a refused item stays in the bag";
    }
}

TEST_F(ItemEffects, SkillPointsNeedAConsciousMemberWithRoomForThem) {
    struct Case {
        int hp, sp;
        Steps steps;
        int spAfter;
    };
    // Ether adds 5 up to 10 SP: 4 becomes 9 and 8 stops at 10. The last case has room for SP but 0
    // HP, and that alone refuses it.
    const std::vector<Case> cases = {{60, 4, {kUsed}, 9}, {60, 8, {kUsed}, 10}, {60, 10, {kRefused}, 10},
                                     {0, 4, {kRefused}, 4}};
    for (const Case& c : cases) {
        items = {"Ether", "", "", ""};
        member->currentHP = c.hp;
        member->currentSP = c.sp;
        EXPECT_EQ(use("Ether"), c.steps) << c.hp << "/" << c.sp;
        EXPECT_EQ(member->currentSP, c.spAfter);
    }
}

TEST_F(ItemEffects, BoostersRaiseTheirStatistic) {
    items = {"Tonic", "Book", "", ""};
    member->strength = 3;
    member->currentEXP = 60;
    EXPECT_EQ(use("Tonic"), Steps{kUsed});
    EXPECT_EQ(use("Book"), Steps{kUsed});
    EXPECT_EQ(member->strength, 5);
    // 60 + 50 = 110 EXP passes the 100 needed for level 2, and the remaining 10 carry over.
    EXPECT_EQ(member->level, 2);
    EXPECT_EQ(member->currentEXP, 10);
    EXPECT_EQ(items, (bag::Slots{"", "", "", ""}));
}

TEST_F(ItemEffects, EquippingOverAWornPieceWithAFullBagLosesNothing) {
    // The bag is full, so the axe has to leave its slot before the worn sword can go back; in the
    // other order there would be no room for the sword. The Sword in the last slot is a second
    // one, and it stays put.
    equipment = {"Axe", "Mail", "Sword"};
    member->equippedOffenseItem = "Sword";
    member->offenseStrength = 5;
    EXPECT_EQ(use("Axe"), Steps{kUsed});
    EXPECT_EQ(member->equippedOffenseItem, "Axe");
    // The new strength replaces the old one: 9, not 5 + 9.
    EXPECT_EQ(member->offenseStrength, 9);
    EXPECT_EQ(equipment, (bag::Slots{"Sword", "Mail", "Sword"})) << "the worn sword took the axe's slot";

    EXPECT_EQ(use("Mail"), Steps{kUsed});
    EXPECT_EQ(member->equippedDefenseItem, "Mail");
    EXPECT_EQ(member->defenseStrength, 4);
    // No armor was worn before, so nothing comes back and the slot stays free.
    EXPECT_EQ(equipment, (bag::Slots{"Sword", "", "Sword"}));
}

TEST_F(ItemEffects, AnItemThePartyDoesNotHoldIsRefusedWithoutEffect) {
    items = {"Potion", "", "", ""};
    // The catalogue knows the sword, but neither bag holds one. The holding check comes before any
    // effect, so nothing gets equipped.
    EXPECT_EQ(use("Sword"), Steps{kRefused});
    EXPECT_TRUE(test.logged("Couldn't find Sword"));
    EXPECT_TRUE(member->equippedOffenseItem.empty());
}

TEST_F(ItemEffects, AWornPieceTheCatalogueNoLongerKnowsIsDroppedWithALogLine) {
    equipment = {"Sword", "", ""};
    member->equippedOffenseItem = "Old Club";
    EXPECT_EQ(use("Sword"), Steps{kUsed});
    EXPECT_TRUE(test.logged("Old Club Does Not Exist!!"));
    // The sword has left the bag to be worn, and the unknown club cannot be put back, so all slots
    // end up empty. The use still counts as consumed.
    EXPECT_EQ(equipment, (bag::Slots{"", "", ""}));
}

TEST_F(ItemEffects, InBattleOnlyHealingAndSkillPointsWork) {
    items = {"Potion", "Ether", "Tonic", ""};
    int hp = 0;
    int sp = 2;
    // The vitals refer to the local hp and sp: setting hp to 70 below is seen by the next use, and
    // the healing shows up in hp.
    BattleVitals battler{hp, 80, sp, 20};
    PartyBags view = bags();
    EXPECT_EQ(catalogue.at("Potion")->applyInBattle(battler, view), Steps{kRefused});
    // SP has room at 2 of 20, so the refusal comes from the 0 HP.
    EXPECT_EQ(catalogue.at("Ether")->applyInBattle(battler, view), Steps{kRefused});
    hp = 70;
    EXPECT_EQ(catalogue.at("Potion")->applyInBattle(battler, view), Steps{kUsed});
    // 70 + 30 is capped at the battler's maximum of 80.
    EXPECT_EQ(hp, 80);
    // An empty list is not a refusal: boosters and equipment have no step at all in battle, and
    // the tonic stays in its slot.
    EXPECT_EQ(catalogue.at("Tonic")->applyInBattle(battler, view), Steps{});
    EXPECT_EQ(catalogue.at("Sword")->applyInBattle(battler, view), Steps{});
    EXPECT_EQ(items, (bag::Slots{"", "Ether", "Tonic", ""}));
}

TEST_F(ItemEffects, AddingFollowsTheKindAndRefusesUnknownNames) {
    PartyBags view = bags();
    view.add(*catalogue.at("Potion"), "Potion");
    view.add(*catalogue.at("Sword"), "Sword");
    // The item decides which bag is used, but the name is what gets looked up and stored. Elixir
    // is not in the catalogue, so the call only logs.
    view.add(*catalogue.at("Potion"), "Elixir");
    EXPECT_TRUE(test.logged("Elixir Does Not Exist!!"));
    EXPECT_EQ(items, (bag::Slots{"Potion", "", "", ""}));
    EXPECT_EQ(equipment, (bag::Slots{"Sword", "", ""}));
    // The view made at the top sees this new content. With four potions the item bag is full, and
    // a fifth is dropped while the equipment bag still has two free slots.
    items = {"Potion", "Potion", "Potion", "Potion"};
    view.add(*catalogue.at("Potion"), "Potion");
    EXPECT_EQ(equipment, (bag::Slots{"Sword", "", ""})) << "a consumable never goes to the equipment bag";
    EXPECT_FALSE(view.hasRoomFor(*catalogue.at("Potion")));
    EXPECT_TRUE(view.hasRoomFor(*catalogue.at("Sword")));
    EXPECT_TRUE(view.has("Sword"));
    // The item only points to the equipment bag; the name is searched there, and no Axe is in it.
    // The Sword stays.
    EXPECT_FALSE(view.remove(*catalogue.at("Sword"), "Axe"));
    EXPECT_TRUE(test.logged("Couldn't find Axe"));
}
