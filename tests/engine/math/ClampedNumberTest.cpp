/*
 * Checks how doubles from outside are turned into integers and floats: fractions are cut off,
 * values out of range are clamped, and a clamp logs a warning that names the key. Tables of cases
 * go through expectConversions(), which compares both the result and the presence of the warning.
 * The remaining tests look at how often a key warns and at the float version, which treats
 * infinity differently.
 */
#include "engine/math/ClampedNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "support/TestEngine.h"

using tunefall::test::TestEngine;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

template <class I>
struct ConversionCase {
    // The input, the clamped result, and whether the conversion must log a warning.
    double value;
    I expected;
    bool warned;
};

template <class I>
void expectConversions(std::initializer_list<ConversionCase<I>> cases) {
    for (const ConversionCase<I>& c : cases) {
        // A key warns once per run, so with a shared engine the second clamped case would find its
        // warning already used up.
        TestEngine test;  // a fresh run, so every case may warn
        EXPECT_EQ(engine::clampedInteger<I>(c.value, "Key"), c.expected) << c.value;
        EXPECT_EQ(test.loggedContaining("Number out of range, clamped :: Key :: "), c.warned) << c.value;
    }
}

}  // namespace

TEST(ClampedNumber, IntsTruncateInsideTheRangeAndClampOutsideIt) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Truncation comes before the range check: 2147483647.9 becomes the maximum without a warning,
    // while 2147483648.0 is out of range. The same holds below, where -2147483648.9 still fits and
    // -2147483649.0 does not. NaN has no nearest bound and becomes 0 with a warning.
    expectConversions<int>({
        {0.0, 0, false},
        {-0.0, 0, false},
        {2.9, 2, false},
        {-2.9, -2, false},
        {2147483647.0, kMax, false},
        {2147483647.9, kMax, false},
        {2147483648.0, kMax, true},
        {-2147483648.0, kMin, false},
        {-2147483648.9, kMin, false},
        {-2147483649.0, kMin, true},
        {3e9, kMax, true},
        {-1e300, kMin, true},
        {kInfinity, kMax, true},
        {-kInfinity, kMin, true},
        {kNaN, 0, true},
    });
}

TEST(ClampedNumber, OtherIntegerTypesClampToTheirOwnRange) {
    // -0.5 truncates to 0 and so fits even an unsigned type.
    expectConversions<std::uint8_t>({{255.5, 255, false}, {256.0, 255, true}, {-0.5, 0, false}, {-1.0, 0, true}});
    // This double is exactly 2 to the 63rd: negated it is the lowest int64, but positive it is one
    // past the highest and must clamp.
    expectConversions<std::int64_t>({
        {-9.2233720368547758e18, std::numeric_limits<std::int64_t>::min(), false},
        {9.2233720368547758e18, std::numeric_limits<std::int64_t>::max(), true},
        {1e19, std::numeric_limits<std::int64_t>::max(), true},
    });
    expectConversions<std::uint64_t>({{1.8e19, 18000000000000000000u, false}, {2e19, UINT64_MAX, true}});
}

TEST(ClampedNumber, OneKeyWarnsOncePerRunAndEachKeyOnItsOwn) {
    TestEngine test;
    for (int i = 0; i < 3; ++i) engine::clampedInt(1e12, "Chart a: bpm");
    engine::clampedInt(-1e12, "Chart b: bpm");
    EXPECT_EQ(test.logs().count(engine::LogLevel::Warning, {"Chart a: bpm :: 1e+12 -> 2147483647"}), 1);
    EXPECT_EQ(test.logs().count(engine::LogLevel::Warning, {"Chart b: bpm :: -1e+12 -> -2147483648"}), 1);
}

TEST(ClampedNumber, DoublesBeyondTheFloatRangeBecomeTheLargestFloat) {
    TestEngine test;
    constexpr float kLargest = std::numeric_limits<float>::max();
    EXPECT_EQ(engine::clampedFloat(1e300, "Length"), kLargest);
    EXPECT_EQ(engine::clampedFloat(-1e300, "Length"), -kLargest);
    EXPECT_EQ(engine::clampedFloat(1.5, "Length"), 1.5f);
    // Infinity has a float of its own and passes through, unlike in the integer conversions.
    EXPECT_EQ(engine::clampedFloat(kInfinity, "Length"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(test.loggedContaining("Number out of range, clamped :: Length"));
}
