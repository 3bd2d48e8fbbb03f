#pragma once
// The drawable characters of a text, in order, each with the face and
// colour its style gives it: the step between markup and line breaking.
// Control characters other than "\n" and tab are dropped, a tab counts as a
// space, and combining marks have no advance of their own.
#include <cstddef>
#include <vector>

#include "engine/math/Color.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

struct TextFonts;
struct TextSettings;

struct TextItem {
    char32_t codepoint = 0;
    FontFace* face = nullptr;
    GlyphAtlas* atlas = nullptr;
    Color color;
    int advance = 0;
    bool newline = false;
    bool space = false;
    bool combining = false;
};

// Items at `fontSize` units (rich text sizes replace it where they apply),
// their faces opened at that size times settings.pixelsPerUnit, so advances
// are in pixels.
std::vector<TextItem> buildItems(const TextSettings& settings, const TextFonts& fonts, int fontSize);

// Kerning between item `index` and the letter before it on the same line
// (from `lineBegin`); none across faces and for combining marks.
int kerningBefore(const std::vector<TextItem>& items, std::size_t lineBegin, std::size_t index);
// Advances and kerning of items [begin, end) on a line that starts at begin.
float rangeWidth(const std::vector<TextItem>& items, std::size_t begin, std::size_t end);

}  // namespace engine
