/*
 * Checks two colour parsers against tables of text: a lenient one that takes short hex forms and
 * colour names, and a strict one for six or eight digits. Results are compared as text through
 * describe().
 */
#include "engine/math/ColorHex.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using engine::Color;

namespace {

struct HtmlColorCase {
    const char* text;
    // Empty when the text must be rejected.
    std::optional<Color> expected;
};

// Turning both sides into text makes a failure readable and lets "none" stand for a rejected text.
// std::to_string keeps six decimals, far finer than one byte step of 1/255.
std::string describe(const std::optional<Color>& color) {
    if (!color) return "none";
    return std::to_string(color->r) + " " + std::to_string(color->g) + " " + std::to_string(color->b) + " " +
           std::to_string(color->a);
}

}  // namespace

TEST(HtmlColors, ReadEveryHexLengthAndTheCommonNamesAndNothingElse) {
    // In the short forms each digit is doubled: "#f80" reads as ff 88 00, and "#ff88" as ff ff 88
    // with alpha 88, which is 136. Hex digits may be in either case, names only in lower case.
    const HtmlColorCase cases[] = {
        {"#ff8800", Color::fromBytes(255, 136, 0)},
        {"#FF880080", Color::fromBytes(255, 136, 0, 128)},
        {"#f80", Color::fromBytes(255, 136, 0)},
        {"#f808", Color::fromBytes(255, 136, 0, 136)},
        {"red", Color::fromBytes(255, 0, 0)},
        {"grey", Color::fromBytes(128, 128, 128)},
        {"#ff88", Color::fromBytes(255, 255, 136, 136)},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#ff", std::nullopt},
        {"#ff880", std::nullopt},
        {"#ff8800f", std::nullopt},
        {"#gg8800", std::nullopt},
        {"#f8g", std::nullopt},
        {"Red", std::nullopt},
        {"ff8800", std::nullopt},
        {"#ff8800 ", std::nullopt},
    };
    for (const HtmlColorCase& c : cases) {
        EXPECT_EQ(describe(engine::colorFromHtml(c.text)), describe(c.expected)) << '"' << c.text << '"';
    }
}

TEST(HtmlColors, AuthoredHexStaysSixOrEightDigits) {
    EXPECT_FALSE(engine::colorFromHex("#f80"));
    EXPECT_FALSE(engine::colorFromHex("red"));
    EXPECT_EQ(describe(engine::colorFromHex("#00ff00")), describe(Color::fromBytes(0, 255, 0)));
}
