#pragma once
// Rich text markup: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=red>
// ... </color>, <b> ... </b> and <size=N> ... </size>, nested freely. A tag
// that is malformed, unknown or closes nothing open stays in the text as
// written; a tag still open at the end applies to the rest of the text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextStyle {
    Color color = Color::white();
    bool bold = false;
    int size = 0;
    bool operator==(const TextStyle&) const = default;
};

struct StyledRun {
    std::string text;  // UTF-8, tags removed
    TextStyle style;
};

// Runs in text order; neighbouring runs differ in style, none is empty.
std::vector<StyledRun> parseRichText(std::string_view text, TextStyle base);

}  // namespace engine
