#pragma once
// How a remote value's text becomes a number or a colour. The service's
// texts are read the same on every machine (no locale: the decimal mark is
// always '.') and whole ("12abc" is no number); surrounding spaces are
// allowed, as is one leading '+'. Floating values must be finite.
#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace tunefall {

std::optional<int> parseRemoteInt(std::string_view text);
std::optional<float> parseRemoteFloat(std::string_view text);
// An HTML colour: '#' with 3, 4, 6 or 8 hex digits, or a colour name.
std::optional<engine::Color> parseRemoteColor(std::string_view text);

}  // namespace tunefall
