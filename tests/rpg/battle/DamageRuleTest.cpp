/*
 * Checks the damage formula, its rounding and the log line built from the result. rollDamage
 * divides strength plus weapon strength by defense plus armor strength, multiplies by power and a
 * factor, and returns the raw float beside the rounded int. Since the caller passes the factor in,
 * the cases are repeatable; only the last test draws it from real dice, with a TestEngine running.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "rpg/battle/BattleDice.h"
#include "rpg/battle/DamageRule.h"
#include "support/TestEngine.h"

using namespace tunefall;

TEST(DamageRule, TheDesignsCasesWithTheFactorInjected) {
    struct Case {
        DamageInputs inputs;
        float factor;
        int damage;
    };
    // Both sums are taken before the division: (10 + 5) / (3 + 2) = 3, times the power of 4.
    const DamageInputs design{10, 5, 3, 2, 4};  // raw 12 before the factor
    const std::vector<Case> cases = {
        {design, 0.9f, 11},  // 10.8
        {design, 1.0f, 12},
        {design, 1.1f, 13},             // 13.2
        {{5, 0, 2, 0, 1}, 1.0f, 2},     // 2.5 goes to the even neighbour
        {{7, 0, 2, 0, 1}, 1.0f, 4},     // 3.5 likewise
        {{3, 0, 2, 0, 1}, 1.0f, 2},     // 1.5
        {{10, 0, 0, 0, 1}, 1.0f, 10},   // a zero divisor counts as 1
        {{10, 0, -4, 2, 1}, 1.0f, 10},  // so does a negative one
        {{-10, 2, 3, 0, 4}, 1.1f, 0},   // a negative sum never heals
        {{10, 5, 3, 2, -4}, 1.0f, 0},   // nor does a negative power
        {{10, 5, 3, 2, 0}, 1.0f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rollDamage(c.inputs, c.factor).damage, c.damage)
            << c.inputs.strength << "+" << c.inputs.weaponStrength << " / " << c.inputs.defense << "+"
            << c.inputs.armorStrength << " x " << c.inputs.power << " x " << c.factor;
    }
}

TEST(DamageRule, TheRawValueIsSinglePrecisionAndClampedBeforeConversion) {
    EXPECT_FLOAT_EQ(rollDamage({10, 5, 3, 2, 4}, 0.9f).raw, 0.9f * 12.0f);
    // Two INT_MAX strengths overflow an int sum, and the product lies far beyond int. The cap is
    // 2^31 - 128, the largest float that still fits an int; converting a greater one is undefined
    // behaviour.
    const DamageRoll huge = rollDamage({INT_MAX, INT_MAX, 0, 0, INT_MAX}, 1.1f);
    EXPECT_EQ(huge.damage, 2147483520);
    EXPECT_EQ(roundDamage(std::numeric_limits<float>::infinity()), 2147483520);
    EXPECT_EQ(roundDamage(-std::numeric_limits<float>::infinity()), 0);
    // NaN fails ordered comparisons, so a clamp alone may not catch it; the rule wants 0.
    EXPECT_EQ(roundDamage(std::nanf("")), 0);
    EXPECT_EQ(roundDamage(2.5f), 2);
    // The next float above 2.5 is no longer a tie, so it rounds up.
    EXPECT_EQ(roundDamage(2.5000002f), 3);
    EXPECT_EQ(roundDamage(0.5f), 0);
}

TEST(DamageRule, TheLogLineNamesBothSidesWithRawAndRounded) {
    EXPECT_EQ(damageLogLine("An", rollDamage({5, 0, 2, 0, 1}, 1.0f), "Slime"), "An is dealing 2.5(2) damage to Slime");
    EXPECT_EQ(damageLogLine("Slime", rollDamage({10, 5, 3, 2, 4}, 1.0f), "An"), "Slime is dealing 12(12) damage to An");
}

TEST(DamageRule, TheEnginesFactorStaysInsideItsClosedRange) {
    tunefall::test::TestEngine test;
    EngineDice dice;
    // Both start beyond the range, so the first draw replaces them; the checks after the loop show
    // that draws come close to either end.
    float lowest = 2, highest = 0;
    for (int i = 0; i < 20000; ++i) {
        const float r = dice.between(kDamageFactorLow, kDamageFactorHigh);
        ASSERT_GE(r, kDamageFactorLow);
        ASSERT_LE(r, kDamageFactorHigh);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_LT(lowest, 0.901f);
    EXPECT_GT(highest, 1.099f);
    EXPECT_EQ(dice.below(0), 0);
}
