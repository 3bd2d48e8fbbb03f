/*
 * Checks rich text at two levels: most tests lay out a tagged string with real fonts and inspect
 * the glyph quads, and the last calls the parser directly and inspects the styled runs. A string
 * laid out without tags, or with rich text turned off, often serves as the reference, so the
 * expectations don't depend on the font's exact measurements.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "support/BundledFonts.h"

using namespace engine;

namespace {

struct RichTextTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(fonts.regular);
        ASSERT_TRUE(fonts.bold);
    }
    TextLayout lay(std::string text, bool rich = true) {
        TextSettings settings;
        settings.text = std::move(text);
        settings.richText = rich;
        // The rectangle is far wider than the samples, so wrapping does not disturb the
        // comparisons.
        return layoutText(settings, fonts, {0, 0, 2000, 500});
    }
    TextFonts fonts = tunefall::test::bundledFonts();
};

TEST_F(RichTextTest, ColourTagsNestAndColourEachGlyph) {
    // Seven letters give seven quads, as tags take no glyphs. The d after the inner closing tag
    // must return to red, not white, which proves that colours are stacked.
    const TextLayout layout =
        lay("a<color=#FF0000>b<color=#00FF0080>c</color>d</color>e<color=blue>f</color><color=\"yellow\">g</color>");
    // The alpha digits 80 are hexadecimal, so they stand for 128 of 255.
    const Color red{1, 0, 0, 1}, halfGreen = Color::fromBytes(0, 255, 0, 128), blue{0, 0, 1, 1}, yellow{1, 1, 0, 1};
    const Color expected[] = {Color::white(), red, halfGreen, red, Color::white(), blue, yellow};
    ASSERT_EQ(layout.quads.size(), std::size(expected));
    for (std::size_t i = 0; i < layout.quads.size(); ++i) EXPECT_EQ(layout.quads[i].color, expected[i]) << i;

    // Colour changes nothing of the geometry.
    const TextLayout plain = lay("abcdefg");
    for (std::size_t i = 0; i < layout.quads.size(); ++i) EXPECT_EQ(layout.quads[i].rect, plain.quads[i].rect);
}

TEST_F(RichTextTest, MalformedOrUnknownTagsAreShownAsWritten) {
    // Wrong names, digit counts, values, units, capitals, stray closing tags and plain comparison
    // signs: one bad tag leaves the text literal and is not dropped.
    const char* cases[] = {
        "<colour=red>x</colour>", "<color=#12345>x",  "<color=#GG0000>x", "<color=nope>x", "<color=>x",
        "<size=abc>x</size>",     "<size=0>x",        "<size=-3>x",       "<size=12px>x",  "</b>x",
        "</color>x",              "a < b > c",        "x <b",             "x<>y",          "<B>x</B>",
        "<b >x",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // The same string with rich text off is the reference, so matching quads mean that the tag
        // was shown character by character.
        const TextLayout rich = lay(text), literal = lay(text, false);
        ASSERT_EQ(rich.quads.size(), literal.quads.size());
        for (std::size_t i = 0; i < rich.quads.size(); ++i) {
            EXPECT_EQ(rich.quads[i].rect, literal.quads[i].rect);
            EXPECT_EQ(rich.quads[i].texture, literal.quads[i].texture);
        }
    }
    // With rich text off even valid tags are text.
    EXPECT_EQ(lay("<b>x</b>", false).quads.size(), 8u);
    // With rich text off the eight quads were 3 for the opening tag, 1 for x and 4 for the closing
    // tag; here just the x remains.
    EXPECT_EQ(lay("<b>x</b>").quads.size(), 1u);
}

TEST_F(RichTextTest, BoldUsesTheBoldFontAndSizeScalesTheGlyphs) {
    const TextLayout bold = lay("<b>B</b>B");
    ASSERT_EQ(bold.quads.size(), 2u);
    // Each font has its own atlas, so the page address tells which font drew the glyph.
    EXPECT_EQ(bold.quads[0].texture, &fonts.bold->atlas().page(0));
    EXPECT_EQ(bold.quads[1].texture, &fonts.regular->atlas().page(0));

    const TextLayout sized = lay("<size=56>X</size>X");
    ASSERT_EQ(sized.quads.size(), 2u);
    // Size 56 is twice the default 28; the tolerance allows for glyph images being whole pixels.
    EXPECT_NEAR(sized.quads[0].rect.height, sized.quads[1].rect.height * 2, 2);
    // The tallest size on a line sets the height of that line.
    EXPECT_EQ(sized.size.y, float(fonts.regular->face(56)->lineHeight()));
    // Both sit on one baseline.
    EXPECT_EQ(sized.quads[0].rect.y, sized.quads[1].rect.y);
}

TEST(RichTextParse, TagsSplitTheTextIntoStyledRuns) {
    const TextStyle base{Color::white(), false, 20};
    // The size tag opens inside the bold one, so c must carry both changes, and closing both has
    // to bring d back to the base style.
    const auto runs = parseRichText("a<b>b<size=30>c</size></b><color=red></color>d", base);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[0].style, base);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(runs[1].style, (TextStyle{Color::white(), true, 20}));
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_EQ(runs[2].style, (TextStyle{Color::white(), true, 30}));
    EXPECT_EQ(runs[3].text, "d");  // an empty coloured stretch adds no run
    EXPECT_EQ(runs[3].style, base);
    // A tag left open applies to the end.
    const auto open = parseRichText("x<color=#0000FF>y", base);
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[1].style.color, (Color{0, 0, 1, 1}));
}

}  // namespace
