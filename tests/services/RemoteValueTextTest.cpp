/*
 * Feeds sample texts to the parsers that turn a remote text into an int, a float or a colour, and
 * compares what comes back. A text that isn't wholly a value gives an empty optional rather than a
 * partial number. The number tests run a table of cases and print the failing text in quotes, so a
 * case made of spaces stays readable.
 */
#include "services/RemoteValueText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>

using namespace tunefall;

namespace {

struct IntCase {
    const char* text;
    std::optional<int> expected;
};

struct FloatCase {
    const char* text;
    std::optional<float> expected;
};

}  // namespace

// Spaces around a number and one sign are accepted. 2147483647 is the largest 32-bit int, so
// 2147483648 must be refused rather than wrapped or clamped.
TEST(RemoteValueText, IntegersReadWholeOrNotAtAll) {
    const IntCase cases[] = {
        {"10", 10},          {"-3", -3},          {"+7", 7},         {" 42 ", 42},      {"2147483647", 2147483647},
        {"", std::nullopt},  {" ", std::nullopt}, {"12abc", std::nullopt}, {"2.0", std::nullopt},
        {"1e3", std::nullopt}, {"0x10", std::nullopt}, {"2147483648", std::nullopt}, {"+-1", std::nullopt},
        {"++1", std::nullopt}, {"+", std::nullopt}, {"- 1", std::nullopt},
    };
    for (const IntCase& c : cases) EXPECT_EQ(parseRemoteInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(RemoteValueText, DecimalsReadWholeFiniteAndWithAPointWhateverTheLocale) {
    // A comma locale must not change what a remote text means.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string because a later setlocale call may overwrite the buffer it returned.
    const std::string restore = previous ? previous : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");

    const FloatCase cases[] = {
        {"9.5", 9.5f},         {"-2.9", -2.9f},       {"+0.25", 0.25f},      {"1e2", 100.0f},
        {".5", 0.5f},          {" 8 ", 8.0f},         {"1,5", std::nullopt}, {"abc", std::nullopt},
        {"", std::nullopt},    {"1.5x", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
        {"-inf", std::nullopt}, {"1e400", std::nullopt}, {"0x1p3", std::nullopt},
    };
    for (const FloatCase& c : cases) EXPECT_EQ(parseRemoteFloat(c.text), c.expected) << '"' << c.text << '"';
    // EXPECT_EQ doesn't stop the test, so this line is reached even when a case fails, and later
    // tests get their locale back.
    std::setlocale(LC_NUMERIC, restore.c_str());
}

TEST(RemoteValueText, ColoursTakeTheHtmlFormsWithSpacesAround) {
    EXPECT_EQ(parseRemoteColor(" #a0ddff ")->r, engine::Color::fromBytes(160, 221, 255).r);
    EXPECT_TRUE(parseRemoteColor("black"));
    EXPECT_FALSE(parseRemoteColor("rgb(1,2,3)"));
    EXPECT_FALSE(parseRemoteColor(""));
}
