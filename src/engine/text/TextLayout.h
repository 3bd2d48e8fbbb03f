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
// last line's height. Line starts and baselines fall on whole units.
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
    int fontSize = 0;
};

// The laid-out size when lines wrap at `wrapWidth` (none: only at "\n"),
// at settings.fontSize.
Vec2 measureText(const TextSettings& settings, const TextFonts& fonts, std::optional<float> wrapWidth);
// Nothing when the regular font is missing or cannot open the size.
TextLayout layoutText(const TextSettings& settings, const TextFonts& fonts, Rect rect);

}  // namespace engine
