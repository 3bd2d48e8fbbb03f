/*
 * Checks what a won battle pays out and how the reward screen words it. grantRewards adds the gold
 * to the caller's total, gives EXP to the members who qualify and puts the named items into the
 * two bags. Its return value is the message for a full bag, or an empty string when everything
 * fitted. The fixture's shelf owns the slots that the PartyBags view writes to.
 */
#include <gtest/gtest.h>

#include "rpg/battle/Rewards.h"
#include "rpg/items/PartyBags.h"
#include "support/BattleParty.h"
#include "support/ItemShelf.h"
#include "support/TestEngine.h"

using namespace tunefall;

namespace {

struct Rewards : ::testing::Test {
    test::TestEngine test;
    test::ItemShelf shelf;
};

}  // namespace

TEST_F(Rewards, TheScreenTextsListEveryNameOrNone) {
    EXPECT_EQ(earnedText({35, 12, {}, {}}), "35 EXP\n12 Gold");
    EXPECT_EQ(rewardItemText({35, 12, {}, {}}), "None");
    // Items come before equipment and each name ends in a newline, the last one too; "None" has no
    // newline.
    EXPECT_EQ(rewardItemText({0, 0, {"Potion", "Ether"}, {"Sword"}}), "Potion\nEther\nSword\n");
    EXPECT_EQ(rewardItemText({0, 0, {}, {"Shield"}}), "Shield\n");
}

TEST_F(Rewards, ExpGoesOnlyToActiveMembersStillStandingAndLevelsThemOnce) {
    CharacterStatus* standing = test::makeMember("An", 100, 10, 5, 3);
    CharacterStatus* barely = test::makeMember("Binh", 100, 10, 5, 3);
    CharacterStatus* knockedOut = test::makeMember("Chi", 100, 10, 5, 3);
    CharacterStatus* notJoined = test::makeMember("Dung", 100, 10, 5, 3);
    // 1 HP is the least that still counts as standing, and 0 is the first value that does not.
    barely->currentHP = 1;
    knockedOut->currentHP = 0;
    std::vector<PartyMember> party = {{standing, true}, {barely, true}, {knockedOut, true}, {notJoined, false}};
    PartyBags bags = shelf.bags();
    int gold = 7;

    EXPECT_EQ(grantRewards({250, 30, {}, {}}, party, bags, gold), "");
    // The reward is added to what the party had: 7 + 30.
    EXPECT_EQ(gold, 37);
    for (CharacterStatus* member : {standing, barely}) {
        EXPECT_EQ(member->level, 2) << member->characterName;
        EXPECT_EQ(member->maxHP, 104) << "grown in single precision";
        EXPECT_EQ(member->maxSP, 12);
    }
    EXPECT_EQ(knockedOut->level, 1);
    EXPECT_EQ(knockedOut->currentEXP, 0);
    EXPECT_EQ(notJoined->level, 1);
}

TEST_F(Rewards, ItemsFillFreeSlotsInOrderAndTheRestIsLostWithAMessage) {
    struct Case {
        bag::Slots items, equipment;
        BattleRewards rewards;
        bag::Slots itemsAfter, equipmentAfter;
        std::string message;
    };
    // The two bags are filled separately, and the message tells which of them ran out. In the
    // first case Ether takes the one free slot, then Potion and the second Ether are lost. In the
    // second the item bag is full, but no item is due, so there is no message. In the third Shield
    // takes the last equipment slot and Sword is lost.
    const std::vector<Case> cases = {
        {{"Potion", "Potion", ""},
         {"", ""},
         {0, 0, {"Ether", "Potion", "Ether"}, {}},
         {"Potion", "Potion", "Ether"},
         {"", ""},
         kItemBagFull},
        {{"Potion", "Potion", "Potion"},
         {"", ""},
         {0, 0, {}, {"Sword"}},
         {"Potion", "Potion", "Potion"},
         {"Sword", ""},
         ""},
        {{"", "", ""},
         {"Sword", ""},
         {0, 0, {"Potion"}, {"Shield", "Sword"}},
         {"Potion", "", ""},
         {"Sword", "Shield"},
         kEquipmentBagFull},
        {{"Potion", "Potion", "Potion"},
         {"Sword", "Sword"},
         {0, 0, {"Ether"}, {"Shield"}},
         {"Potion", "Potion", "Potion"},
         {"Sword", "Sword"},
         kBothBagsFull},
    };
    for (const Case& c : cases) {
        shelf.items = c.items;
        shelf.equipment = c.equipment;
        // The view works on the shelf's own slots, which is why the results are read from the
        // shelf below.
        PartyBags bags = shelf.bags();
        int gold = 0;
        EXPECT_EQ(grantRewards(c.rewards, {}, bags, gold), c.message);
        EXPECT_EQ(shelf.items, c.itemsAfter);
        EXPECT_EQ(shelf.equipment, c.equipmentAfter);
    }
}
