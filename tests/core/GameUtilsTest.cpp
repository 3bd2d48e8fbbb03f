/*
 * Runs the duration, digit grouping and list search helpers of GameUtils against tables of inputs
 * and expected results. Each test walks its table and prints the input that failed, so a new case
 * is one more row.
 */
#include "core/GameUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/GroupedNumberCases.h"

using tunefall::GameUtils;

TEST(GameUtilsFormatDuration, ShowsOnlyTheUnitsItNeeds) {
    struct Case {
        int seconds;
        std::string expected;
    };
    // Seconds are shown even when zero, larger units only when above zero: 86460 is one day and 60
    // seconds, so the hours drop out and it reads 1d 1m 0sec. INT_MIN keeps just its remainder by
    // 60, which is -8.
    const std::vector<Case> cases = {
        {0, "0sec"},
        {59, "59sec"},
        {60, "1m 0sec"},
        {120, "2m 0sec"},
        {3600, "1h 0sec"},
        {3661, "1h 1m 1sec"},
        {86399, "23h 59m 59sec"},
        {86400, "1d 0sec"},
        {86460, "1d 1m 0sec"},
        {90061, "1d 1h 1m 1sec"},
        {266461, "3d 2h 1m 1sec"},
        {INT_MAX, "24855d 3h 14m 7sec"},
        // Negative durations follow the same truncating arithmetic.
        {-59, "-59sec"},
        {INT_MIN, "-8sec"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameUtils::FormatDuration(c.seconds), c.expected) << c.seconds;
    }
}

TEST(GameUtilsFormatThousands, GroupsTheNearestWholeNumber) {
    for (const auto& c : tunefall::test::groupedNumberCases()) {
        EXPECT_EQ(GameUtils::FormatThousands(c.value), c.expected) << c.value;
    }
}

TEST(GameUtilsContainsIgnoreCase, ComparesWholeElementsAfterLowerCasing) {
    struct Case {
        std::vector<std::string> list;
        std::string value;
        bool expected;
    };
    // A trailing space or a longer element is no match, and an empty value matches an empty
    // element but not an empty list. Lower-casing has to cover Vietnamese letters, not just ASCII.
    const std::vector<Case> cases = {
        {{"Abc"}, "aBC", true},
        {{"x", "Abc"}, "ABC", true},
        {{"Abc"}, "abd", false},
        {{"Abc "}, "abc", false},
        {{"Abcd"}, "abc", false},
        {{}, "", false},
        {{""}, "", true},
        {{"ĐƯỜNG PHỐ"}, "đường phố", true},
        {{"sơn tùng"}, "SƠN TÙNG", true},
        // Case only: accents still count.
        {{"duong"}, "ĐƯỜNG", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameUtils::ContainsIgnoreCase(c.list, c.value), c.expected) << c.value;
    }
}
