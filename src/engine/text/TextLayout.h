#pragma once
// Text layout: a pure function of the settings, the fonts and the rectangle.
// The text is split into styled runs (rich text), normalised to NFC, broken
// into lines (at "\n", and at spaces when wrapping), placed by the alignment
// and turned into one quad per inked glyph. Measuring renders no glyph;
// laying out renders the glyphs it has not met before into the fonts'
// atlases and flushes them, so the quads can be drawn at once.
//
// Geometry, y up: a line's width is the sum of its glyphs' advances and the
// kerning between neighbours (a line broken by wrapping drops the spaces at
// the break). A line is as tall as the tallest font size on it; each next
// line starts lineSpacing times the previous line's height lower, so the
// text is sum(height * lineSpacing) over all lines but the last, plus the
// last line's height.
//
// Glyphs are rasterised for the size they are shown at: with pixelsPerUnit
// p, a size of n units is drawn from the font opened at round(n * p) pixels
// and the whole layout is measured in those pixels (so line starts and
// baselines fall on whole pixels), then given back in units. Text drawn at
// any scale is thus as crisp as text drawn at its own size; drawing glyphs
// of one size and scaling them loses thin strokes and marks (an "i" reads
// as "I", a grave as an acute).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "engine/text/Font.h"
#include "engine/text/TextOptions.h"

namespace engine {

class Texture2D;

struct TextFonts {
    std::shared_ptr<const Font> regular;
    // None: bold text is drawn with the regular font.
    std::shared_ptr<const Font> bold;

    const Font* pick(bool wantBold) const { return wantBold && bold ? bold.get() : regular.get(); }
    // Grows whenever either font's atlas is cleared: layouts made before are stale.
    std::uint64_t atlasGeneration() const {
        return (regular ? regular->atlas().generation() : 0) + (bold ? bold->atlas().generation() : 0);
    }
};

struct TextSettings {
    std::string text;
    int fontSize = 28;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool richText = true;
    // Best fit: the largest size from minSize to maxSize at which the text
    // fits the rectangle (minSize when none does) replaces fontSize.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    // Screen pixels per unit of the rectangle (a canvas's scale factor).
    float pixelsPerUnit = 1;

    bool operator==(const TextSettings&) const = default;
};

struct GlyphQuad {
    const Texture2D* texture = nullptr;
    Rect rect;  // in the coordinates of the rectangle given to layoutText
    Rect uv;
    Color color;  // white unless a colour tag says otherwise
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    // The widest line and the height of all lines, drawn or truncated.
    Vec2 size;
    int lineCount = 0;
    int drawnLineCount = 0;
    // In units (best fit picks it); the glyphs are rendered at
    // round(fontSize * pixelsPerUnit) pixels.
    int fontSize = 0;
};

// The pixel size a font size in units is rendered at.
int pixelSizeFor(int fontSize, float pixelsPerUnit);

// The laid-out size in units when lines wrap at `wrapWidth` units (none:
// only at "\n"), at settings.fontSize.
Vec2 measureText(const TextSettings& settings, const TextFonts& fonts, std::optional<float> wrapWidth);
// Nothing when the regular font is missing or cannot open the size. Keeps
// the fonts' atlases within their budget first (see GlyphAtlas).
TextLayout layoutText(const TextSettings& settings, const TextFonts& fonts, Rect rect);

}  // namespace engine
