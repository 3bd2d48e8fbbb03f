/*
 * Checks the timer that decides when walking the map leads to a battle. encounterZoneRefusal vets
 * a zone's rates and its number of encounters; start then draws a first time, and advance spends
 * it while the party walks. When the time falls below zero, advance returns true and has already
 * drawn the next countdown.
 */
#include <gtest/gtest.h>

#include <limits>

#include "rpg/battle/EncounterCountdown.h"
#include "support/ScriptedDice.h"
#include "support/TestEngine.h"

using namespace tunefall;

TEST(EncounterCountdown, ZonesWhoseRatesWouldInvertTheirRangeAreRefused) {
    struct Case {
        EncounterRates rates;
        std::size_t encounters;
        std::optional<std::string> refusal;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Countdowns after the first run from 3 s up to the rate, so a smaller rate would put the
    // upper end below the lower. Exactly 3 passes. NaN must be refused too, although a plain "rate
    // < 3" is false for it.
    const std::vector<Case> cases = {
        {{10, 8, 6, 4}, 2, std::nullopt},
        {{3, 3, 3, 3}, 1, std::nullopt},
        {{10, 8, 6, 4}, 0, "no encounters"},
        {{2, 8, 6, 4}, 1, "encounter rate 2 is below 3 s"},
        {{10, 8, 2.5f, 4}, 1, "encounter rate 2.5 is below 3 s"},
        {{10, 8, 6, -1}, 1, "encounter rate -1 is below 3 s"},
        {{10, nan, 6, 4}, 1, "encounter rate nan is below 3 s"},
    };
    for (const Case& c : cases) EXPECT_EQ(encounterZoneRefusal(c.rates, c.encounters), c.refusal);
}

TEST(EncounterCountdown, OnlyWalkingSpendsTheDrawnTime) {
    test::ScriptedDice dice;
    // One value per draw: start takes 2.0, and the advance that triggers takes 4.5. The second
    // flag selects the third rate, 6.
    dice.factors = {2.0f, 4.5f};
    EncounterCountdown countdown;
    countdown.start({10, 8, 6, 4}, {false, true, false}, dice);
    EXPECT_FLOAT_EQ(countdown.remaining(), 2.0f);
    EXPECT_FLOAT_EQ(countdown.rate(), 6.0f) << "the difficulty's rate applies from the second countdown";
    EXPECT_FALSE(countdown.advance(1.0f, true, dice));
    EXPECT_FALSE(countdown.advance(5.0f, false, dice)) << "standing still";
    EXPECT_FLOAT_EQ(countdown.remaining(), 1.0f);
    EXPECT_FALSE(countdown.advance(1.0f, true, dice)) << "at zero, not yet below";
    EXPECT_TRUE(countdown.advance(0.01f, true, dice));
    EXPECT_FLOAT_EQ(countdown.remaining(), 4.5f);
}

TEST(EncounterCountdown, TheEnginesDiceDrawInsideTheRanges) {
    test::TestEngine test;
    EngineDice dice;
    for (int i = 0; i < 200; ++i) {
        EncounterCountdown countdown;
        countdown.start({5, 5, 5, 5}, {}, dice);
        ASSERT_GE(countdown.remaining(), 1.0f);
        ASSERT_LE(countdown.remaining(), 5.0f);
        // Ends after about 21 turns at most, since the first draw is no more than 5 s. On leaving
        // the loop, remaining() is the second draw, whose lower end is 3 and not 1.
        while (!countdown.advance(0.25f, true, dice)) {
        }
        ASSERT_GE(countdown.remaining(), 3.0f);
        ASSERT_LE(countdown.remaining(), 5.0f);
    }
}
