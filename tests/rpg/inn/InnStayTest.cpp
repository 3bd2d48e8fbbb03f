/*
 * Checks the inn's rules without its screen. stayAtInn takes the price from the caller's gold and
 * restores all members it is given, or returns NotEnoughGold and leaves everything as it was; two
 * helpers word the refusal and the question.
 */
#include <gtest/gtest.h>

#include "rpg/inn/InnStay.h"
#include "support/BattleParty.h"
#include "support/TestEngine.h"

using namespace tunefall;

TEST(InnStay, TheExactPriceRestoresEveryMemberAndTooLittleChangesNothing) {
    test::TestEngine test;
    struct Case {
        int gold, price;
        Stay stay;
        int goldAfter;
        bool restored;
    };
    // A price equal to the gold is enough, and a price of 0 restores for free. With -10 the gold
    // would suffice and paying would raise it from 5 to 15, so negative prices are turned down.
    const std::vector<Case> cases = {{20, 20, Stay::Stayed, 0, true},
                                     {19, 20, Stay::NotEnoughGold, 19, false},
                                     {5, 0, Stay::Stayed, 5, true},
                                     {5, -10, Stay::NotEnoughGold, 5, false}};
    for (const Case& c : cases) {
        CharacterStatus* joined = test::makeMember("An", 50, 8, 5, 3);
        CharacterStatus* notJoined = test::makeMember("Chi", 30, 6, 5, 3);
        joined->currentHP = 1, joined->currentSP = 0;
        // At 0 HP this member is knocked out, and a stay revives as well as heals.
        notJoined->currentHP = 0, notJoined->currentSP = 2;
        int gold = c.gold;
        EXPECT_EQ(stayAtInn(c.price, gold, {joined, notJoined}), c.stay);
        EXPECT_EQ(gold, c.goldAfter);
        EXPECT_EQ(joined->currentHP == 50 && joined->currentSP == 8, c.restored);
        EXPECT_EQ(notJoined->currentHP == 30 && notJoined->currentSP == 6, c.restored);
    }
    EXPECT_EQ(innPriceRefusal(-1), "negative price -1");
    EXPECT_EQ(innPriceRefusal(0), std::nullopt);
    EXPECT_EQ(stayQuestion(25), "Do you want to stay for 25g?");
}
