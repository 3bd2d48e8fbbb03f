#pragma once
// Colours written as "#RRGGBB" or "#RRGGBBAA" (authored files, rich text tags).
#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// None unless `text` is '#' followed by exactly 6 or 8 hex digits.
std::optional<Color> colorFromHex(std::string_view text);

}  // namespace engine
