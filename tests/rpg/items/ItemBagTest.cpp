/*
 * Checks the slot list that both party bags are built on. A bag has a fixed number of slots, and
 * an empty string marks a free one; put, takeFirst and compact change the list in place without
 * changing its size.
 */
#include <gtest/gtest.h>

#include "rpg/items/ItemBag.h"

using namespace tunefall;

TEST(ItemBag, CompactionKeepsTheOrderAndPutsFreeSlotsLast) {
    struct Case {
        bag::Slots before, after;
    };
    const std::vector<Case> cases = {
        {{"", "A", "", "B", ""}, {"A", "B", "", "", ""}},
        {{"", "", "", "C"}, {"C", "", "", ""}},
        {{"A", "B", "C"}, {"A", "B", "C"}},
        {{"B", "", "A", "", "B"}, {"B", "A", "B", "", ""}},
        {{"", ""}, {"", ""}},
        {{}, {}},
    };
    // Copied on purpose: compact edits its argument, and the cases are const.
    for (Case c : cases) {
        bag::compact(c.before);
        EXPECT_EQ(c.before, c.after);
    }
}

TEST(ItemBag, PutFillsTheFirstFreeSlotAndAFullBagTakesNothing) {
    bag::Slots slots{"A", "", "B", ""};
    EXPECT_TRUE(bag::put(slots, "C"));
    EXPECT_EQ(slots, (bag::Slots{"A", "C", "B", ""}));
    EXPECT_TRUE(bag::put(slots, "C")) << "nothing stacks";
    EXPECT_FALSE(bag::hasRoom(slots));
    EXPECT_FALSE(bag::put(slots, "D"));
    EXPECT_EQ(slots, (bag::Slots{"A", "C", "B", "C"}));
    EXPECT_EQ(bag::countHeld(slots), 4);
}

TEST(ItemBag, TakeEmptiesOnlyTheFirstMatch) {
    bag::Slots slots{"Potion", "Ether", "Potion"};
    EXPECT_TRUE(bag::takeFirst(slots, "Potion"));
    // The slot is emptied, not erased, so the items behind it keep their positions.
    EXPECT_EQ(slots, (bag::Slots{"", "Ether", "Potion"}));
    EXPECT_FALSE(bag::takeFirst(slots, "potion")) << "names compare exactly";
    EXPECT_FALSE(bag::takeFirst(slots, "Elixir"));
    EXPECT_EQ(slots, (bag::Slots{"", "Ether", "Potion"}));
}

TEST(ItemBag, HoldsFindsTheLastSlotAndNeverTheEmptyName) {
    const bag::Slots slots{"", "", "Sword"};
    EXPECT_TRUE(bag::holds(slots, "Sword"));
    EXPECT_FALSE(bag::holds(slots, "Swor"));
    // An empty name would match the free slot at index 0, so searching, taking and putting all
    // reject it.
    EXPECT_FALSE(bag::holds(slots, ""));
    bag::Slots copy = slots;
    EXPECT_FALSE(bag::takeFirst(copy, ""));
    EXPECT_FALSE(bag::put(copy, ""));
    EXPECT_EQ(copy, slots);
}
