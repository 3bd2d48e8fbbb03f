#pragma once
// Splits text items into lines: always at "\n"; when a wrap width is given,
// also at the last space before a letter that would cross it (the spaces at
// the break belong to no line), or between letters when a word alone is
// wider. Every line holds at least one letter, so any width terminates.
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/text/TextItems.h"

namespace engine {

struct TextLine {
    std::size_t begin = 0, end = 0;  // items [begin, end)
    float width = 0;
    // The tallest face on the line (`emptyFace` for an empty line).
    float ascent = 0;
    float height = 0;
};

// No lines for no items.
std::vector<TextLine> breakLines(const std::vector<TextItem>& items, std::optional<float> wrapWidth,
                                 const FontFace& emptyFace);

}  // namespace engine
