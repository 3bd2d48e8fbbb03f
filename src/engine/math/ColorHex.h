#pragma once
// Colours written as text: "#RRGGBB" or "#RRGGBBAA" (authored files), and
// the wider HTML forms that rich text tags and remote values use.
#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// None unless `text` is '#' followed by exactly 6 or 8 hex digits.
std::optional<Color> colorFromHex(std::string_view text);

// One of the common colour names ("red", "grey", "cyan"...), lower case.
std::optional<Color> colorFromName(std::string_view name);

// '#' with 3, 4, 6 or 8 hex digits ("#RGB" is "#RRGGBB", "#RGBA" is
// "#RRGGBBAA"), or a colour name.
std::optional<Color> colorFromHtml(std::string_view text);

}  // namespace engine
