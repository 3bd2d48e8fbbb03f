#include "engine/text/FontFace.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/text/TrueType.h"

namespace engine {
namespace {

struct InkBox {
    int x0, y0, x1, y1;  // inclusive pixel bounds, rows from the top
    bool empty() const { return x1 < x0 || y1 < y0; }
};

std::uint8_t alphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    std::uint32_t pixel = 0;
    std::copy_n(row + static_cast<std::ptrdiff_t>(x) * 4, 4, reinterpret_cast<std::uint8_t*>(&pixel));
    return static_cast<std::uint8_t>((pixel & surface.format->Amask) >> surface.format->Ashift);
}

InkBox inkOf(const SDL_Surface& surface) {
    InkBox box{surface.w, surface.h, -1, -1};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(surface, x, y) == 0) continue;
            box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
        }
    }
    return box;
}

}  // namespace

Result<std::unique_ptr<FontFace>> FontFace::open(std::span<const std::uint8_t> fontFile, int pixelSize) {
    if (!ensureTrueType()) return Error{"the font library did not start"};
    SDL_RWops* source = SDL_RWFromConstMem(fontFile.data(), static_cast<int>(fontFile.size()));
    if (!source) return Error{SDL_GetError()};
    TTF_Font* font = TTF_OpenFontRW(source, 1, pixelSize);
    if (!font) return Error{TTF_GetError()};
    return std::unique_ptr<FontFace>(new FontFace(font, pixelSize));
}

FontFace::FontFace(TTF_Font* font, int pixelSize)
    : font_(font),
      pixelSize_(pixelSize),
      ascent_(TTF_FontAscent(font)),
      descent_(TTF_FontDescent(font)),
      lineHeight_(TTF_FontLineSkip(font)) {}

FontFace::~FontFace() { TTF_CloseFont(font_); }

const GlyphMetrics& FontFace::metrics(char32_t codepoint) {
    auto found = metrics_.find(codepoint);
    if (found != metrics_.end()) return found->second;
    GlyphMetrics m;
    if (TTF_GlyphMetrics32(font_, codepoint, &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance) != 0) m = {};
    return metrics_.emplace(codepoint, m).first->second;
}

// SDL_ttf also answers -1 when a glyph cannot be loaded; that costs at most a
// pixel of spacing, so it is taken as it is.
int FontFace::kerning(char32_t previous, char32_t codepoint) {
    const std::uint64_t pair = (std::uint64_t(previous) << 32) | codepoint;
    if (auto found = kerning_.find(pair); found != kerning_.end()) return found->second;
    return kerning_.emplace(pair, TTF_GetFontKerningSizeGlyphs32(font_, previous, codepoint)).first->second;
}

// SDL_ttf renders a glyph into a box as tall as the font, with the baseline
// `ascent` rows below the top and the pen at max(0, -minX) from the left;
// the ink is cut out of it and placed relative to the pen.
GlyphBitmap FontFace::render(char32_t codepoint) const {
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font_, codepoint, SDL_Color{255, 255, 255, 255});
    if (!surface) return {};
    GlyphBitmap bitmap;
    if (surface->format->BytesPerPixel == 4 && SDL_LockSurface(surface) == 0) {
        const InkBox ink = inkOf(*surface);
        if (!ink.empty()) {
            int minX = 0, unused = 0;
            TTF_GlyphMetrics32(font_, codepoint, &minX, &unused, &unused, &unused, &unused);
            const int penX = std::max(0, -minX);
            bitmap.width = ink.x1 - ink.x0 + 1;
            bitmap.height = ink.y1 - ink.y0 + 1;
            bitmap.left = ink.x0 - penX;
            bitmap.bottom = ascent_ - (ink.y1 + 1);
            bitmap.alpha.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height);
            for (int y = ink.y0; y <= ink.y1; ++y) {
                for (int x = ink.x0; x <= ink.x1; ++x) bitmap.alpha.push_back(alphaAt(*surface, x, y));
            }
        }
        SDL_UnlockSurface(surface);
    }
    SDL_FreeSurface(surface);
    return bitmap;
}

}  // namespace engine
