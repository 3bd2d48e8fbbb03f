#pragma once
// One font at one pixel size: line metrics, per-glyph metrics and kerning
// (cached, as a layout asks for them on every change of its text), and glyphs
// rendered as white coverage masks. Owns its SDL_ttf font, which reads
// from the font file's bytes: they must outlive the face.
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/util/Result.h"

struct _TTF_Font;  // SDL_ttf's TTF_Font

namespace engine {

struct GlyphMetrics {
    int advance = 0;
    // The ink box from the pen position on the baseline, y up.
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// A rendered glyph's ink, cropped to its non-transparent pixels. `left` and
// `bottom` place its bottom-left corner from the pen position on the
// baseline (y up); `alpha` holds width * height coverage bytes, top row first.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, bottom = 0;
    std::vector<std::uint8_t> alpha;

    bool empty() const { return width == 0 || height == 0; }
};

class FontFace {
public:
    // Fails for bytes SDL_ttf cannot open as a font.
    static Result<std::unique_ptr<FontFace>> open(std::span<const std::uint8_t> fontFile, int pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int pixelSize() const { return pixelSize_; }
    // Height of the font above the baseline (positive) and below it (negative).
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    // Recommended distance between the baselines of two lines.
    int lineHeight() const { return lineHeight_; }

    const GlyphMetrics& metrics(char32_t codepoint);
    int kerning(char32_t previous, char32_t codepoint);
    // Empty for glyphs without ink (spaces) or that the font cannot render.
    GlyphBitmap render(char32_t codepoint) const;

private:
    FontFace(_TTF_Font* font, int pixelSize);

    _TTF_Font* font_;
    int pixelSize_;
    int ascent_;
    int descent_;
    int lineHeight_;
    std::unordered_map<char32_t, GlyphMetrics> metrics_;
    std::unordered_map<std::uint64_t, int> kerning_;
};

}  // namespace engine
