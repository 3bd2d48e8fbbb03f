/*
 * Renders glyphs on first request and packs them onto shelves in square texture pages. glyph()
 * reserves a slot and answers with its uv at once, while the pixels wait in pending_ until flush()
 * copies them into the pages, so flush() has to run before the pages are drawn. clear() forgets
 * glyphs and waiting writes but keeps the textures, which openPage() takes up again from the
 * first.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

// Transparent pixels between glyphs, so filtering never bleeds a neighbour in.
constexpr int kPadding = 1;

// The size fills the high 32 bits and the codepoint the low 32, so one letter at two sizes has two
// entries.
std::uint64_t keyOf(int pixelSize, char32_t codepoint) {
    return (static_cast<std::uint64_t>(pixelSize) << 32) | static_cast<std::uint64_t>(codepoint);
}

}  // namespace

const AtlasGlyph& GlyphAtlas::glyph(FontFace& face, char32_t codepoint) {
    const std::uint64_t key = keyOf(face.pixelSize(), codepoint);
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    GlyphBitmap bitmap = face.render(codepoint);
    ++renderCount_;
    AtlasGlyph entry;
    if (!bitmap.empty()) {
        const Slot slot = place(bitmap.width, bitmap.height);
        const Texture2D& texture = *pages_[slot.page].texture;
        const float w = float(texture.width()), h = float(texture.height());
        entry.page = &texture;
        entry.uv = {slot.x / w, slot.y / h, bitmap.width / w, bitmap.height / h};
        entry.box = {float(bitmap.left), float(bitmap.bottom), float(bitmap.width), float(bitmap.height)};
        pending_.push_back({slot.page, slot.x, slot.y, std::move(bitmap)});
    }
    // Glyphs without ink are stored too, with a null page, so a space is rendered once. The
    // returned reference survives later insertions and ends with clear().
    return glyphs_.emplace(key, entry).first->second;
}

bool GlyphAtlas::fits(const Page& page, int width, int height) const {
    const int size = page.texture->width();
    const bool onShelf = page.shelfX + width <= size && page.shelfY + height <= size;
    // On a 512 page with shelfX 500, shelfY 0 and shelfHeight 30, a 20 x 40 glyph misses the shelf
    // (520) but fits on the next one (0 + 30 + 1 + 40 = 71).
    const bool onNextShelf = width <= size && page.shelfY + page.shelfHeight + kPadding + height <= size;
    return onShelf || onNextShelf;
}

void GlyphAtlas::openPage(int width, int height) {
    // White everywhere, so filtered edges fade in alpha only.
    const Color clearInk{1, 1, 1, 0};
    while (pagesInUse_ < pages_.size()) {
        // A page too small for the glyph is passed over but still counts as in use; place() only
        // fills the last page in use.
        Page& old = pages_[pagesInUse_++];
        if (old.texture->width() < width || old.texture->height() < height) continue;
        old.texture->fill(clearInk);
        old.shelfX = old.shelfY = old.shelfHeight = 0;
        return;
    }
    // A glyph larger than a page (a huge size) gets a page of its own.
    const int size = std::max({kPageSize, width, height});
    auto texture = std::make_unique<Texture2D>(size, size);
    texture->fill(clearInk);
    pages_.push_back({std::move(texture)});
    pagesInUse_ = pages_.size();
}

GlyphAtlas::Slot GlyphAtlas::place(int width, int height) {
    if (pagesInUse_ == 0 || !fits(pages_[pagesInUse_ - 1], width, height)) openPage(width, height);
    Page& page = pages_[pagesInUse_ - 1];
    // The page is known to have room by now, so a glyph that misses the current shelf fits on the
    // one above it.
    if (page.shelfX + width > page.texture->width() || page.shelfY + height > page.texture->height()) {
        page.shelfY += page.shelfHeight + kPadding;
        page.shelfX = 0;
        page.shelfHeight = 0;
    }
    const Slot slot{pagesInUse_ - 1, page.shelfX, page.shelfY};
    page.shelfX += width + kPadding;
    page.shelfHeight = std::max(page.shelfHeight, height);
    return slot;
}

void GlyphAtlas::keepWithinBudget() {
    if (pagesInUse_ > kPageBudget) clear();
}

void GlyphAtlas::clear() {
    glyphs_.clear();
    // Waiting writes must go with the glyphs, since their slots will be given to others.
    pending_.clear();
    pagesInUse_ = 0;
    ++generation_;
}

void GlyphAtlas::flush() {
    if (pending_.empty()) return;
    // Sorting puts writes to the same page side by side, so the loop below asks each page for its
    // bytes once.
    std::sort(pending_.begin(), pending_.end(),
              [](const PendingWrite& a, const PendingWrite& b) { return a.page < b.page; });
    for (std::size_t i = 0; i < pending_.size();) {
        Texture2D& texture = *pages_[pending_[i].page].texture;
        const std::span<std::uint8_t> bytes = texture.bytes();
        for (const std::size_t page = pending_[i].page; i < pending_.size() && pending_[i].page == page; ++i) {
            write(texture, bytes, pending_[i]);
        }
    }
    pending_.clear();
}

// Texture rows are stored top row first while slots count from the bottom:
// bitmap row 0 (its top) lands on pixel row y + height - 1.
void GlyphAtlas::write(const Texture2D& texture, std::span<std::uint8_t> bytes, const PendingWrite& pending) const {
    const GlyphBitmap& bitmap = pending.bitmap;
    const int width = texture.width(), height = texture.height();
    for (int row = 0; row < bitmap.height; ++row) {
        const int pixelY = pending.y + bitmap.height - 1 - row;
        // Four bytes per pixel, of which only the fourth, alpha, is written; the colour stays the
        // white of the page's fill. With height 512, slot y 0 and a bitmap 10 rows high, bitmap
        // row 0 has pixelY 9 and lands in stored row 502.
        std::uint8_t* out = bytes.data() + (static_cast<std::size_t>(height - 1 - pixelY) * width + pending.x) * 4;
        const std::uint8_t* in = bitmap.alpha.data() + static_cast<std::size_t>(row) * bitmap.width;
        for (int x = 0; x < bitmap.width; ++x) out[x * 4 + 3] = in[x];
    }
}

}  // namespace engine
