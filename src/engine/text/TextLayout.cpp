/*
 * Lays text out in pixels and returns quads in the caller's units. lay() builds the items, breaks
 * them into lines and stacks these downwards from zero; layoutText() then places the lines in the
 * rectangle, has emitLine() make the quads and scales them back. Best fit runs lay() at several
 * sizes before the final one. The atlases are trimmed before the first glyph is placed and flushed
 * after the last, because trimming in between would take away places already handed out.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/LineBreaker.h"
#include "engine/text/TextItems.h"

namespace engine {
namespace {

// Lines of one text in pixels, with each line's top measured down from the
// text's top.
struct LaidLines {
    // The lines hold indices into these items, so the two travel together.
    std::vector<TextItem> items;
    std::vector<TextLine> lines;
    std::vector<float> tops;  // zero or negative
    // Width of the widest line, and the height from the first line's top to the last line's
    // bottom, as a positive number.
    Vec2 size;
};

// A line is drawn when it ends at most this many pixels below the rectangle.
constexpr float kTruncateTolerance = 0.5f;

// A scale that is not a positive number draws at one pixel per unit.
float usableScale(float pixelsPerUnit) {
    return std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
}

// Wrap width in pixels.
std::optional<float> wrapWidthFor(const TextSettings& settings, Rect pixelRect) {
    if (settings.horizontalOverflow == HorizontalWrapMode::Overflow) return std::nullopt;
    return pixelRect.width;
}

float bottomOf(const LaidLines& laid, std::size_t line) { return laid.tops[line] - laid.lines[line].height; }

// Lines in pixels, at fontSize units.
std::optional<LaidLines> lay(const TextSettings& settings, const TextFonts& fonts, int fontSize,
                             std::optional<float> wrapWidth) {
    const Font* baseFont = fonts.pick(settings.fontStyle == FontStyle::Bold);
    // Needed even when markup puts every letter in another style, since empty lines take their
    // height from it. Without it there is no layout at all.
    const FontFace* baseFace = baseFont ? baseFont->face(pixelSizeFor(fontSize, settings.pixelsPerUnit)) : nullptr;
    if (!baseFace) return std::nullopt;
    LaidLines laid;
    laid.items = buildItems(settings, fonts, fontSize);
    laid.lines = breakLines(laid.items, wrapWidth, *baseFace);
    const float spacing = std::max(0.0f, settings.lineSpacing);
    float top = 0;
    for (const TextLine& line : laid.lines) {
        // tops is one entry behind here, so its last index is the previous line. Spacing scales
        // the step between lines but not the last line's height: two lines of height 20 at spacing
        // 1.5 have tops 0 and -30 and a total height of 50.
        if (!laid.tops.empty()) top -= laid.lines[laid.tops.size() - 1].height * spacing;
        laid.tops.push_back(top);
        laid.size.x = std::max(laid.size.x, line.width);
    }
    if (!laid.lines.empty()) laid.size.y = -bottomOf(laid, laid.lines.size() - 1);
    return laid;
}

// Width counts even when wrapping, as a single letter can be wider than the rectangle. A size
// whose base face cannot be opened does not fit.
bool fits(const TextSettings& settings, const TextFonts& fonts, int fontSize, Rect pixelRect) {
    const std::optional<LaidLines> laid = lay(settings, fonts, fontSize, wrapWidthFor(settings, pixelRect));
    return laid && laid->size.x <= pixelRect.width + kTruncateTolerance &&
           laid->size.y <= pixelRect.height + kTruncateTolerance;
}

// Sizes that fit form a prefix of minSize..maxSize (a smaller size never
// needs more room), so the largest is found by bisection.
int bestFitSize(const TextSettings& settings, const TextFonts& fonts, Rect pixelRect) {
    int low = std::max(settings.minSize, Font::kMinSize);
    // Keeps high from falling below low when the settings give a maximum under the minimum.
    int high = std::max(low, std::min(settings.maxSize, Font::kMaxSize));
    // When even the smallest size is too big it is used anyway. Past this line low is always a
    // size that fits.
    if (!fits(settings, fonts, low, pixelRect)) return low;
    while (low < high) {
        // Rounds up so that middle is above low; rounding down would repeat low forever once high
        // is low + 1. For 10..40 with 20 the largest fit, it tries 25, 17, 21, 19 and 20.
        const int middle = low + (high - low + 1) / 2;
        if (fits(settings, fonts, middle, pixelRect)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

std::size_t drawnLineCount(const TextSettings& settings, const LaidLines& laid, Rect rect) {
    if (settings.verticalOverflow == VerticalWrapMode::Overflow || laid.lines.empty()) return laid.lines.size();
    std::size_t count = 1;
    while (count < laid.lines.size() && bottomOf(laid, count) >= -rect.height - kTruncateTolerance) ++count;
    return count;
}

// Places one line's glyphs from its start on the baseline. A combining
// mark sits centred over the advance of the letter before it.
void emitLine(const LaidLines& laid, const TextLine& line, Vec2 origin, std::vector<GlyphQuad>& quads) {
    float pen = origin.x;
    float basePen = pen, baseAdvance = 0;
    bool haveBase = false;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const TextItem& item = laid.items[i];
        const AtlasGlyph& glyph = item.atlas->glyph(*item.face, item.codepoint);
        float left = 0;
        if (item.combining && haveBase) {
            // A mark 6 wide over a letter at 100 with advance 10 starts at 102. The pen does not
            // move, so the next letter follows as if the mark were not there.
            left = std::round(basePen + (baseAdvance - glyph.box.width) / 2);
        } else {
            // A mark with no letter before it on its line also comes here and is placed by its own
            // box, but does not become a base for later marks.
            pen += float(kerningBefore(laid.items, line.begin, i));
            left = pen + glyph.box.x;
            if (!item.combining) {
                basePen = pen;
                baseAdvance = float(item.advance);
                haveBase = true;
            }
            pen += float(item.advance);
        }
        // A space has no quad, but it has already moved the pen.
        if (!glyph.page) continue;
        quads.push_back({glyph.page, {left, origin.y + glyph.box.y, glyph.box.width, glyph.box.height}, glyph.uv,
                         item.color});
    }
}

void keepAtlasesWithinBudget(const TextFonts& fonts) {
    if (fonts.regular) fonts.regular->atlas().keepWithinBudget();
    if (fonts.bold) fonts.bold->atlas().keepWithinBudget();
}

// Regular and bold may be the same font; the second flush then finds nothing waiting.
void flushAtlases(const TextFonts& fonts) {
    if (fonts.regular) fonts.regular->atlas().flush();
    if (fonts.bold) fonts.bold->atlas().flush();
}

Rect scaled(Rect rect, float by) { return {rect.x * by, rect.y * by, rect.width * by, rect.height * by}; }

}  // namespace

int pixelSizeFor(int fontSize, float pixelsPerUnit) {
    const float pixels = std::round(float(fontSize) * usableScale(pixelsPerUnit));
    // Clamping comes before the cast, so a huge product never reaches int out of range. 14 units
    // at scale 1.5 give 21 pixels, and size 0 gives 1.
    return static_cast<int>(std::clamp(pixels, float(Font::kMinSize), float(Font::kMaxSize)));
}

// Measures at settings.fontSize, leaving best fit aside. It asks the atlas for no glyphs, so there
// is nothing to trim or flush. The size is zero when the base face cannot be opened.
Vec2 measureText(const TextSettings& settings, const TextFonts& fonts, std::optional<float> wrapWidth) {
    const float scale = usableScale(settings.pixelsPerUnit);
    const std::optional<float> pixelWrap = wrapWidth ? std::optional<float>(*wrapWidth * scale) : std::nullopt;
    const std::optional<LaidLines> laid = lay(settings, fonts, settings.fontSize, pixelWrap);
    return laid ? laid->size / scale : Vec2{};
}

TextLayout layoutText(const TextSettings& settings, const TextFonts& fonts, Rect rect) {
    const float scale = usableScale(settings.pixelsPerUnit);
    const Rect pixels = scaled(rect, scale);
    keepAtlasesWithinBudget(fonts);
    TextLayout layout;
    layout.fontSize = settings.bestFit ? bestFitSize(settings, fonts, pixels) : settings.fontSize;
    // bestFitSize() returns only a number, so the text is laid once more at the size it chose.
    const std::optional<LaidLines> laid = lay(settings, fonts, layout.fontSize, wrapWidthFor(settings, pixels));
    if (!laid) return layout;
    layout.size = laid->size / scale;
    layout.lineCount = static_cast<int>(laid->lines.size());
    const std::size_t drawn = drawnLineCount(settings, *laid, pixels);
    layout.drawnLineCount = static_cast<int>(drawn);
    if (drawn == 0) return layout;

    // Alignment goes by the lines that are drawn, so cut-off lines do not shift the visible ones.
    const float drawnHeight = -bottomOf(*laid, drawn - 1);
    // y points up, so fraction 0 rests the block on the rectangle's bottom and 1 hangs it from the
    // top. With y 0, height 100 and a block of 40, fractions 0, 0.5 and 1 put its top at 40, 70
    // and 100.
    const float blockTop =
        pixels.y + drawnHeight + (pixels.height - drawnHeight) * verticalFraction(settings.alignment);
    const float across = horizontalFraction(settings.alignment);
    layout.quads.reserve(laid->items.size());
    for (std::size_t i = 0; i < drawn; ++i) {
        const TextLine& line = laid->lines[i];
        // Advances, kerning and glyph boxes are whole pixels, so rounding the origin is enough to
        // put each glyph on the pixel grid.
        const Vec2 origin{std::round(pixels.x + (pixels.width - line.width) * across),
                          std::round(blockTop + laid->tops[i] - line.ascent)};
        emitLine(*laid, line, origin, layout.quads);
    }
    for (GlyphQuad& quad : layout.quads) quad.rect = scaled(quad.rect, 1 / scale);
    // Moves the pixels of glyphs placed above into their pages before the caller gets quads that
    // refer to them.
    flushAtlases(fonts);
    return layout;
}

}  // namespace engine
