/*
 * Tests the layout functions directly with the bundled fonts, without scene objects or an engine.
 * Expected numbers are built from the font face's own advances, kerning, ascent and line height,
 * or by laying out an equivalent string, so they hold whatever the font measures. The y axis
 * points up: later lines have smaller y, and a rectangle's top is its yMax. The atlas tests also
 * follow render counts, generations and pixels, since a layout is only usable while its glyphs are
 * still on the pages.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/graphics/Texture2D.h"
#include "engine/text/TextLayout.h"
#include "support/BundledFonts.h"

using namespace engine;

namespace {

// Compares two layouts glyph by glyph. The count is asserted first because the loop indexes both
// lists; a failed assert leaves just this helper, and the calling test goes on. Floats are
// compared exactly, as both sides should come from the same arithmetic.
void expectSameQuads(const TextLayout& actual, const TextLayout& expected) {
    ASSERT_EQ(actual.quads.size(), expected.quads.size());
    for (std::size_t i = 0; i < actual.quads.size(); ++i) {
        SCOPED_TRACE("glyph " + std::to_string(i));
        EXPECT_EQ(actual.quads[i].texture, expected.quads[i].texture);
        EXPECT_EQ(actual.quads[i].rect, expected.quads[i].rect);
        EXPECT_EQ(actual.quads[i].uv, expected.quads[i].uv);
        EXPECT_EQ(actual.quads[i].color, expected.quads[i].color);
    }
    EXPECT_EQ(actual.size, expected.size);
    EXPECT_EQ(actual.lineCount, expected.lineCount);
}

struct TextLayoutTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(fonts.regular);
        ASSERT_TRUE(fonts.bold);
    }

    // The default of 28 matches the default font size in TextSettings, so measurements from face()
    // can be compared with layouts made from untouched settings.
    FontFace& face(int size = 28) { return *fonts.regular->face(size); }
    float lineHeight(int size = 28) { return float(face(size).lineHeight()); }

    // The text argument replaces whatever text the settings carry, so tests fill in just the other
    // fields.
    TextLayout lay(std::string text, Rect rect = kWide, TextSettings settings = {}) {
        settings.text = std::move(text);
        return layoutText(settings, fonts, rect);
    }
    float widthOf(std::string text) {
        TextSettings settings;
        settings.text = std::move(text);
        // Passing no width means that nothing wraps, so this is the width of the longest unbroken
        // line.
        return measureText(settings, fonts, std::nullopt).x;
    }

    static constexpr Rect kWide{0, 0, 2000, 1000};
    // Tests that count renders need an atlas in which nothing was drawn before, so the fonts
    // belong to the fixture and not to the whole file.
    TextFonts fonts = tunefall::test::bundledFonts();
};

TEST_F(TextLayoutTest, OneLineIsTheSumOfAdvancesAndKerning) {
    // One element per code point, as the face looks up metrics and kerning by character and not by
    // UTF-8 byte.
    const std::u32string letters = U"AVATAR Toy";
    float advances = 0, kerning = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        advances += float(face().metrics(letters[i]).advance);
        // Kerning belongs to a pair, so it starts at the second letter.
        if (i > 0) kerning += float(face().kerning(letters[i - 1], letters[i]));
    }
    // Without a kerned pair the test would pass even if layout ignored kerning.
    ASSERT_NE(kerning, 0) << "the sample should kern";

    const TextLayout layout = lay("AVATAR Toy");
    EXPECT_EQ(layout.size, (Vec2{advances + kerning, lineHeight()}));
    EXPECT_EQ(layout.lineCount, 1);
    EXPECT_EQ(layout.quads.size(), 9u);  // the space has no ink
    EXPECT_EQ(widthOf("AVATAR Toy"), advances + kerning);
}

TEST_F(TextLayoutTest, WrapBreaksAtTheLastSpaceThatKeepsTheLineInside) {
    // The widest of the three expected lines, so each of them fits.
    const float width = std::max({widthOf("one two"), widthOf("three four"), widthOf("five six")});
    // Together with the next assert this proves that one more word would not fit, so the breaks
    // are forced to these places.
    ASSERT_GT(widthOf("one two three"), width);
    ASSERT_GT(widthOf("three four five"), width);
    const Rect rect{0, 0, width, 1000};

    const TextLayout wrapped = lay("one two three four five six", rect);
    EXPECT_EQ(wrapped.lineCount, 3);
    EXPECT_LE(wrapped.size.x, width);
    // Wrapping must give exactly what explicit newlines at the same places give, including the
    // positions of the glyphs.
    expectSameQuads(wrapped, lay("one two\nthree four\nfive six", rect));
    // The spaces at a break belong to no line, wherever they are.
    expectSameQuads(lay("one two   three four five six", rect), wrapped);
}

TEST_F(TextLayoutTest, AWordWiderThanTheRectBreaksBetweenLetters) {
    const float letter = float(face().metrics('W').advance);
    // With no kerning between the letters, a line's width is a plain multiple of the advance.
    ASSERT_EQ(face().kerning('W', 'W'), 0);
    // Room for 3.5 letters takes 3, so ten letters split into 3 + 3 + 3 + 1, which is four lines
    // with the widest three letters across.
    const TextLayout layout = lay("WWWWWWWWWW", {0, 0, letter * 3.5f, 1000});
    EXPECT_EQ(layout.lineCount, 4);
    EXPECT_EQ(layout.size.x, letter * 3);
    EXPECT_EQ(layout.quads.size(), 10u);

    // A rectangle narrower than any letter still places one letter a line.
    EXPECT_EQ(lay("abc", {0, 0, 0, 1000}).lineCount, 3);
}

TEST_F(TextLayoutTest, OverflowKeepsLinesWholeAndNewlinesStillBreak) {
    TextSettings settings;
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    // A width of 10 would break nearly everywhere if wrapping were on. The two newlines in a row
    // leave an empty line that still counts, giving three lines.
    const TextLayout layout = lay("one two three\n\nfour", {0, 0, 10, 1000}, settings);
    EXPECT_EQ(layout.lineCount, 3);
    EXPECT_EQ(layout.size, (Vec2{widthOf("one two three"), lineHeight() * 3}));

    // Empty text has no line at all, rather than one blank line with a height.
    const TextLayout empty = lay("");
    EXPECT_EQ(empty.lineCount, 0);
    EXPECT_EQ(empty.size, (Vec2{0, 0}));
    EXPECT_TRUE(empty.quads.empty());
}

TEST_F(TextLayoutTest, AlignmentPlacesTheTextInsideTheRect) {
    // Placed off the origin, so leaving out the rectangle's own x or y would give wrong positions.
    const Rect rect{-100, -50, 200, 100};
    TextSettings settings;
    settings.alignment = TextAnchor::UpperLeft;
    // The upper left layout is the reference: the other anchors are checked by how far the first
    // glyph moves from it, which leaves the glyph's own bearing out of the sums.
    const TextLayout reference = lay("Hi", rect, settings);
    ASSERT_FALSE(reference.quads.empty());
    const Vec2 size = reference.size;
    const float ascent = float(face().ascent());
    // Baselines sit on whole pixels, so the expected value is rounded just as the layout's is.
    const float upperBaseline = std::round(rect.yMax() - ascent);

    const struct {
        TextAnchor anchor;
        float across;  // 0 left .. 1 right
        float up;      // 0 bottom .. 1 top
    } cases[] = {
        {TextAnchor::UpperLeft, 0, 1},     {TextAnchor::UpperCenter, 0.5f, 1},  {TextAnchor::UpperRight, 1, 1},
        {TextAnchor::MiddleLeft, 0, 0.5f}, {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::MiddleRight, 1, 0.5f},
        {TextAnchor::LowerLeft, 0, 0},     {TextAnchor::LowerCenter, 0.5f, 0},  {TextAnchor::LowerRight, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        settings.alignment = c.anchor;
        const TextLayout layout = lay("Hi", rect, settings);
        ASSERT_EQ(layout.quads.size(), reference.quads.size());
        // The share of spare width is added before rounding. For a text 21 wide, centred: -100 +
        // (200 - 21) x 0.5 = -10.5, which rounds away from zero to -11, so the move is 89.
        const float expectedX = std::round(rect.x + (rect.width - size.x) * c.across) - rect.x;
        // Top edge of the text block. With up at 0 it lies one text height above the rectangle's
        // bottom; with up at 1 it meets the rectangle's top.
        const float blockTop = rect.y + size.y + (rect.height - size.y) * c.up;
        const float expectedY = std::round(blockTop - ascent) - upperBaseline;
        EXPECT_EQ(layout.quads[0].rect.x - reference.quads[0].rect.x, expectedX);
        EXPECT_EQ(layout.quads[0].rect.y - reference.quads[0].rect.y, expectedY);
        EXPECT_EQ(layout.size, size);
    }
}

TEST_F(TextLayoutTest, LineSpacingMultipliesTheDistanceBetweenLines) {
    for (float spacing : {0.5f, 1.0f, 1.5f, 2.0f}) {
        SCOPED_TRACE(spacing);
        TextSettings settings;
        settings.lineSpacing = spacing;
        const TextLayout layout = lay("x\nx\nx", kWide, settings);
        ASSERT_EQ(layout.quads.size(), 3u);
        // Three lines have two gaps, and spacing scales those but not the last line's own height.
        // With a line height of 30 and spacing 1.5 the total is 90 + 30 = 120.
        EXPECT_FLOAT_EQ(layout.size.y, lineHeight() * spacing * 2 + lineHeight());
        const float step = layout.quads[0].rect.y - layout.quads[1].rect.y;
        // The tolerance is there because baselines are rounded to whole pixels while the spacing
        // may not be whole.
        EXPECT_NEAR(step, lineHeight() * spacing, 0.5f);
        EXPECT_NEAR(layout.quads[0].rect.y - layout.quads[2].rect.y, lineHeight() * spacing * 2, 0.5f);
    }
}

TEST_F(TextLayoutTest, TruncateDropsLinesBelowTheRectButNeverTheFirst) {
    // A rectangle 2.5 lines high draws 2, as a partly fitting line is dropped; exactly 3 lines
    // high draws 3, so the limit itself counts as fitting. At 5 units even the first line is too
    // tall, yet it is drawn.
    const struct {
        VerticalWrapMode mode;
        float rectHeight;
        int drawn;
    } cases[] = {
        {VerticalWrapMode::Truncate, lineHeight() * 2.5f, 2},
        {VerticalWrapMode::Truncate, lineHeight() * 3, 3},
        {VerticalWrapMode::Truncate, 5, 1},
        {VerticalWrapMode::Overflow, lineHeight() * 2.5f, 3},
        {VerticalWrapMode::Overflow, 5, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rectHeight);
        TextSettings settings;
        settings.verticalOverflow = c.mode;
        const TextLayout layout = lay("a\nb\nc", {0, 0, 500, c.rectHeight}, settings);
        EXPECT_EQ(layout.drawnLineCount, c.drawn);
        EXPECT_EQ(layout.quads.size(), static_cast<std::size_t>(c.drawn));
        // The line count and the size still include dropped lines, so callers can tell how much
        // room the text wanted.
        EXPECT_EQ(layout.lineCount, 3);
        EXPECT_EQ(layout.size.y, lineHeight() * 3);
    }
}

TEST_F(TextLayoutTest, VietnameseLaysOutTheSameComposedOrDecomposed) {
    const std::string composed = "Tiếp tục chơi - Điểm cao: 12.345";
    const std::string decomposed =
        "Tie\u0302\u0301p tu\u0323c cho\u031Bi - \u0110ie\u0302\u0309m cao: 12.345";
    // The bytes differ, so equal layouts must come from the letters and marks being combined, not
    // from equal input.
    ASSERT_NE(composed, decomposed);
    const TextLayout fromComposed = lay(composed);
    // The visible characters are 4 + 3 + 4 + 1 + 4 + 4 + 6; spaces add no quads.
    EXPECT_EQ(fromComposed.quads.size(), 26u);
    expectSameQuads(lay(decomposed), fromComposed);
}

TEST_F(TextLayoutTest, AMarkWithoutAPrecomposedLetterSitsOverThePreviousOne) {
    // Unicode has no single character for x with an acute accent, so the mark stays a glyph of its
    // own.
    const TextLayout layout = lay("x\u0301");
    ASSERT_EQ(layout.quads.size(), 2u);
    const float advance = float(face().metrics('x').advance);
    // The mark adds nothing to the width; it is centred over the letter, within a pixel, instead
    // of following it.
    EXPECT_EQ(layout.size.x, advance);
    const Rect& mark = layout.quads[1].rect;
    EXPECT_NEAR(mark.x + mark.width / 2, advance / 2, 1.0f);
    EXPECT_GT(mark.y, layout.quads[0].rect.y);
}

TEST_F(TextLayoutTest, InvalidUtf8IsDrawnAsReplacementCharacters) {
    // The byte FF cannot occur in UTF-8, and C3 announces a second byte that b is not. Each
    // becomes one replacement character and the b survives. The literal is split because b would
    // otherwise be read as another hexadecimal digit.
    const TextLayout layout = lay("a\xFF\xC3" "b");
    EXPECT_EQ(layout.lineCount, 1);
    expectSameQuads(layout, lay("a\uFFFD\uFFFD" "b"));
}

TEST_F(TextLayoutTest, GlyphsAreWhiteInkInTheAtlas) {
    const TextLayout layout = lay("A");
    ASSERT_EQ(layout.quads.size(), 1u);
    const GlyphQuad& quad = layout.quads[0];
    ASSERT_NE(quad.texture, nullptr);
    EXPECT_EQ(quad.texture, &fonts.regular->atlas().page(0));
    const Texture2D& page = *quad.texture;
    // Texture coordinates are fractions of the page, so they are scaled back to pixels and rounded
    // to undo float error.
    const int x0 = int(std::lround(quad.uv.x * float(page.width())));
    const int y0 = int(std::lround(quad.uv.y * float(page.height())));
    // One pixel of the page covers one unit of the quad, so the glyph is drawn without stretching.
    EXPECT_EQ(quad.rect.width, quad.uv.width * float(page.width()));
    EXPECT_EQ(quad.rect.height, quad.uv.height * float(page.height()));
    float strongest = 0;
    for (int y = y0; y < y0 + int(quad.rect.height); ++y) {
        for (int x = x0; x < x0 + int(quad.rect.width); ++x) {
            const Color pixel = page.getPixel(x, y);
            // Colour is white even where the glyph is transparent; the shape lives in alpha alone,
            // which lets a vertex colour tint it.
            EXPECT_EQ((Color{pixel.r, pixel.g, pixel.b, 1}), Color::white());
            strongest = std::max(strongest, pixel.a);
        }
    }
    EXPECT_EQ(strongest, 1.0f);
    // Outside the glyph the page is clear.
    EXPECT_EQ(page.getPixel(x0 + int(quad.rect.width) + 1, y0).a, 0.0f);
}

TEST_F(TextLayoutTest, RepeatedGlyphsAreRenderedOnce) {
    GlyphAtlas& atlas = fonts.regular->atlas();
    lay("Score 12345");
    const std::size_t rendered = atlas.renderCount();
    // Five letters, the space and five digits, with no repeats.
    EXPECT_EQ(rendered, 11u);  // the space is rendered (empty) once too
    lay("Score 12345");
    lay("Score 54321");
    EXPECT_EQ(atlas.renderCount(), rendered);
    lay("Score 6");
    // Of this text, just the 6 is new.
    EXPECT_EQ(atlas.renderCount(), rendered + 1);
    // Another size is another glyph.
    TextSettings larger;
    larger.fontSize = 40;
    lay("6", kWide, larger);
    EXPECT_EQ(atlas.renderCount(), rendered + 2);
    // Measuring renders nothing.
    widthOf("QQQ");
    EXPECT_EQ(atlas.renderCount(), rendered + 2);
}

TEST_F(TextLayoutTest, TheAtlasStaysWithinItsBudgetAcrossManySizes) {
    GlyphAtlas& atlas = fonts.regular->atlas();
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz Đầu Tiên";
    TextSettings settings;
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    std::size_t mostPages = 0;
    bool cleared = false;
    TextLayout last;
    // Steps through 71 sizes, each of which needs its own images of the whole alphabet, so the
    // pages must run past the budget.
    for (int size = 20; size <= 160; size += 2) {  // a window dragged through many scales
        // Read before the layout, so a change afterwards means that the atlas was cleared while
        // making it.
        const std::uint64_t generation = atlas.generation();
        settings.fontSize = size;
        last = lay(alphabet, {0, 0, 20000, 400}, settings);
        cleared = cleared || atlas.generation() != generation;
        mostPages = std::max(mostPages, atlas.pageCount());
    }
    EXPECT_TRUE(cleared);
    EXPECT_LE(mostPages, GlyphAtlas::kPageBudget + 4) << "at most one layout's worth beyond the budget";
    // The layout made after a clear holds its own glyphs.
    ASSERT_FALSE(last.quads.empty());
    // If the clear had thrown away glyphs that this layout uses, its rectangle on the page would
    // hold no full-strength ink.
    const GlyphQuad& quad = last.quads.front();
    const Texture2D& page = *quad.texture;
    float strongest = 0;
    for (int y = 0; y < int(quad.uv.height * float(page.height())); ++y) {
        for (int x = 0; x < int(quad.uv.width * float(page.width())); ++x) {
            strongest = std::max(strongest, page.getPixel(int(quad.uv.x * float(page.width())) + x,
                                                          int(quad.uv.y * float(page.height())) + y).a);
        }
    }
    EXPECT_EQ(strongest, 1.0f);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    TextSettings settings;
    settings.bestFit = true;
    settings.minSize = 8;
    settings.maxSize = 80;
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    const Rect rect{0, 0, 150, 60};
    const TextLayout layout = lay("Tiếp tục", rect, settings);
    // A result strictly between the limits shows that the rectangle decided it, not the minimum or
    // maximum size.
    ASSERT_GT(layout.fontSize, 8);
    ASSERT_LT(layout.fontSize, 80);
    EXPECT_LE(layout.size.x, rect.width);
    EXPECT_LE(layout.size.y, rect.height);
    settings.text = "Tiếp tục";
    // One size up must overflow in at least one direction, which proves that the chosen size is
    // the largest that fits. This relies on measureText using fontSize as given, even though best
    // fit is still on.
    settings.fontSize = layout.fontSize + 1;
    const Vec2 larger = measureText(settings, fonts, std::nullopt);
    EXPECT_TRUE(larger.x > rect.width || larger.y > rect.height);

    // When not even the minimum fits, the minimum is used and the text overflows.
    EXPECT_EQ(lay("Tiếp tục", {0, 0, 5, 5}, settings).fontSize, 8);
}

}  // namespace
