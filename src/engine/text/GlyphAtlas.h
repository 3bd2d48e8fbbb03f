#pragma once
// The rendered glyphs of one font, every size, packed into texture pages.
// Each (size, codepoint) is rendered once, on first use, and kept until the
// atlas is cleared. Pages are never moved or freed, so a page pointer handed
// out stays valid as long as the atlas lives; its uv stays valid until the
// atlas is cleared, which bumps generation(): layouts made before then must
// be made again.
//
// Text is drawn at the pixel size it is shown at, so every canvas scale (a
// window being resized goes through many) brings its own glyphs. The atlas
// is kept within a budget: a layout that finds more than kPageBudget pages
// in use clears it first, and the pages are filled again from the first.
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
    static constexpr std::size_t kPageBudget = 8;

    const AtlasGlyph& glyph(FontFace& face, char32_t codepoint);
    void flush();
    // Clears the atlas when more than kPageBudget pages are in use. Called
    // before a layout, never during one, so a layout's glyphs stay placed.
    void keepWithinBudget();
    void clear();

    // Changes whenever the atlas is cleared.
    std::uint64_t generation() const { return generation_; }
    // Glyphs rendered so far (a repeated text renders none).
    std::size_t renderCount() const { return renderCount_; }
    // Pages holding glyphs since the last clear.
    std::size_t pageCount() const { return pagesInUse_; }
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
    // The next page, a cleared old one where there is one big enough.
    void openPage(int width, int height);
    bool fits(const Page& page, int width, int height) const;
    void write(const Texture2D& texture, std::span<std::uint8_t> bytes, const PendingWrite& pending) const;

    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    std::vector<Page> pages_;
    std::vector<PendingWrite> pending_;
    std::size_t pagesInUse_ = 0;
    std::size_t renderCount_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
