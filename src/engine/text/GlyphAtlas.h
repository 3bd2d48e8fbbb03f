#pragma once
// The rendered glyphs of one font, every size, packed into texture pages.
// Each (size, codepoint) is rendered once, on first use, and kept for the
// rest of the run; pages are never moved or freed, so a page pointer and uv
// handed out stay valid as long as the atlas lives.
//
// Writes are batched: a new glyph gets its place (and uv) at once but its
// pixels reach the page at flush(), one write per page touched, so the
// renderer uploads a page once per batch rather than once per glyph.
// Invariant: after flush(), every glyph handed out is in its page.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/text/FontFace.h"

namespace engine {

struct AtlasGlyph {
    // None for a glyph without ink (a space).
    const Texture2D* page = nullptr;
    Rect uv;
    // The ink rectangle from the pen position on the baseline, y up.
    Rect box;
};

class GlyphAtlas {
public:
    static constexpr int kPageSize = 512;

    const AtlasGlyph& glyph(FontFace& face, char32_t codepoint);
    void flush();

    // Glyphs rendered so far (a repeated text renders none).
    std::size_t renderCount() const { return renderCount_; }
    std::size_t pageCount() const { return pages_.size(); }
    const Texture2D& page(std::size_t index) const { return *pages_[index].texture; }

private:
    struct Page {
        std::unique_ptr<Texture2D> texture;
        // Shelf packing from the bottom row up.
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    struct PendingWrite {
        std::size_t page;
        int x, y;
        GlyphBitmap bitmap;
    };
    struct Slot {
        std::size_t page;
        int x, y;
    };

    Slot place(int width, int height);
    bool fits(const Page& page, int width, int height) const;
    void write(const Texture2D& texture, std::span<std::uint8_t> bytes, const PendingWrite& pending) const;

    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    std::vector<Page> pages_;
    std::vector<PendingWrite> pending_;
    std::size_t renderCount_ = 0;
};

}  // namespace engine
