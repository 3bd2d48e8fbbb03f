#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/LineBreaker.h"
#include "engine/text/TextItems.h"

namespace engine {
namespace {

// Lines of one text, with each line's top measured down from the text's top.
struct LaidLines {
    std::vector<TextItem> items;
    std::vector<TextLine> lines;
    std::vector<float> tops;  // zero or negative
    Vec2 size;
};

// A line is drawn when it ends at most this far below the rectangle.
constexpr float kTruncateTolerance = 0.5f;

std::optional<float> wrapWidthFor(const TextSettings& settings, Rect rect) {
    if (settings.horizontalOverflow == HorizontalWrapMode::Overflow) return std::nullopt;
    return rect.width;
}

float bottomOf(const LaidLines& laid, std::size_t line) { return laid.tops[line] - laid.lines[line].height; }

std::optional<LaidLines> lay(const TextSettings& settings, const TextFonts& fonts, int fontSize,
                             std::optional<float> wrapWidth) {
    const Font* baseFont = fonts.pick(settings.fontStyle == FontStyle::Bold);
    const FontFace* baseFace = baseFont ? baseFont->face(fontSize) : nullptr;
    if (!baseFace) return std::nullopt;
    LaidLines laid;
    laid.items = buildItems(settings, fonts, fontSize);
    laid.lines = breakLines(laid.items, wrapWidth, *baseFace);
    const float spacing = std::max(0.0f, settings.lineSpacing);
    float top = 0;
    for (const TextLine& line : laid.lines) {
        if (!laid.tops.empty()) top -= laid.lines[laid.tops.size() - 1].height * spacing;
        laid.tops.push_back(top);
        laid.size.x = std::max(laid.size.x, line.width);
    }
    if (!laid.lines.empty()) laid.size.y = -bottomOf(laid, laid.lines.size() - 1);
    return laid;
}

bool fits(const TextSettings& settings, const TextFonts& fonts, int fontSize, Rect rect) {
    const std::optional<LaidLines> laid = lay(settings, fonts, fontSize, wrapWidthFor(settings, rect));
    return laid && laid->size.x <= rect.width + kTruncateTolerance && laid->size.y <= rect.height + kTruncateTolerance;
}

// Sizes that fit form a prefix of minSize..maxSize (a smaller size never
// needs more room), so the largest is found by bisection.
int bestFitSize(const TextSettings& settings, const TextFonts& fonts, Rect rect) {
    int low = std::max(settings.minSize, Font::kMinSize);
    int high = std::max(low, std::min(settings.maxSize, Font::kMaxSize));
    if (!fits(settings, fonts, low, rect)) return low;
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (fits(settings, fonts, middle, rect)) {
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
            left = std::round(basePen + (baseAdvance - glyph.box.width) / 2);
        } else {
            pen += float(kerningBefore(laid.items, line.begin, i));
            left = pen + glyph.box.x;
            if (!item.combining) {
                basePen = pen;
                baseAdvance = float(item.advance);
                haveBase = true;
            }
            pen += float(item.advance);
        }
        if (!glyph.page) continue;
        quads.push_back({glyph.page, {left, origin.y + glyph.box.y, glyph.box.width, glyph.box.height}, glyph.uv,
                         item.color});
    }
}

void flushAtlases(const TextFonts& fonts) {
    if (fonts.regular) fonts.regular->atlas().flush();
    if (fonts.bold) fonts.bold->atlas().flush();
}

}  // namespace

Vec2 measureText(const TextSettings& settings, const TextFonts& fonts, std::optional<float> wrapWidth) {
    const std::optional<LaidLines> laid = lay(settings, fonts, settings.fontSize, wrapWidth);
    return laid ? laid->size : Vec2{};
}

TextLayout layoutText(const TextSettings& settings, const TextFonts& fonts, Rect rect) {
    TextLayout layout;
    layout.fontSize = settings.bestFit ? bestFitSize(settings, fonts, rect) : settings.fontSize;
    const std::optional<LaidLines> laid = lay(settings, fonts, layout.fontSize, wrapWidthFor(settings, rect));
    if (!laid) return layout;
    layout.size = laid->size;
    layout.lineCount = static_cast<int>(laid->lines.size());
    const std::size_t drawn = drawnLineCount(settings, *laid, rect);
    layout.drawnLineCount = static_cast<int>(drawn);
    if (drawn == 0) return layout;

    const float drawnHeight = -bottomOf(*laid, drawn - 1);
    const float blockTop = rect.y + drawnHeight + (rect.height - drawnHeight) * verticalFraction(settings.alignment);
    const float across = horizontalFraction(settings.alignment);
    layout.quads.reserve(laid->items.size());
    for (std::size_t i = 0; i < drawn; ++i) {
        const TextLine& line = laid->lines[i];
        const Vec2 origin{std::round(rect.x + (rect.width - line.width) * across),
                          std::round(blockTop + laid->tops[i] - line.ascent)};
        emitLine(*laid, line, origin, layout.quads);
    }
    flushAtlases(fonts);
    return layout;
}

}  // namespace engine
