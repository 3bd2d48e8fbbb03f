/*
 * Parses colour text by its shape: a leading '#' leads to the digit parser, anything else to a
 * table of names. The public functions check the length before the digit parser runs, since it
 * indexes the text without checks of its own. Text that fits no form gives an empty result, not a
 * default colour.
 */
#include "engine/math/ColorHex.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// Names match exactly, so "Red" is not found. Green has 128 in its channel; the full 255 is lime.
constexpr std::array<std::pair<std::string_view, Color>, 16> kNamedColors{{
    {"white", Color::white()},
    {"black", Color::black()},
    {"red", Color::fromBytes(255, 0, 0)},
    {"green", Color::fromBytes(0, 128, 0)},
    {"lime", Color::fromBytes(0, 255, 0)},
    {"blue", Color::fromBytes(0, 0, 255)},
    {"yellow", Color::fromBytes(255, 255, 0)},
    {"cyan", Color::fromBytes(0, 255, 255)},
    {"aqua", Color::fromBytes(0, 255, 255)},
    {"magenta", Color::fromBytes(255, 0, 255)},
    {"orange", Color::fromBytes(255, 165, 0)},
    {"purple", Color::fromBytes(128, 0, 128)},
    {"brown", Color::fromBytes(165, 42, 42)},
    {"grey", Color::fromBytes(128, 128, 128)},
    {"gray", Color::fromBytes(128, 128, 128)},
    {"silver", Color::fromBytes(192, 192, 192)},
}};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#" and one or two hex digits per channel (alpha optional).
std::optional<Color> colorFromDigits(std::string_view text, std::size_t digitsPerChannel) {
    // Alpha starts at 255, so text without alpha digits is opaque.
    int bytes[4] = {0, 0, 0, 255};
    // Relies on a length of 4, 5, 7 or 9, which gives 3 or 4 channels: "#RRGGBB" has (7 - 1) / 2 =
    // 3. More channels would write past the end of bytes.
    const std::size_t channels = (text.size() - 1) / digitsPerChannel;
    for (std::size_t channel = 0; channel < channels; ++channel) {
        int value = 0;
        for (std::size_t i = 0; i < 2; ++i) {
            // A short form doubles its one digit: "#f80" is "#ff8800".
            const int digit = hexDigit(text[1 + channel * digitsPerChannel + (digitsPerChannel == 2 ? i : 0)]);
            if (digit < 0) return std::nullopt;
            // The first digit is the high one: "80" gives 8 * 16 + 0 = 128.
            value = value * 16 + digit;
        }
        bytes[channel] = value;
    }
    return Color::fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace

std::optional<Color> colorFromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    return colorFromDigits(text, 2);
}

std::optional<Color> colorFromName(std::string_view name) {
    for (const auto& [known, color] : kNamedColors) {
        if (known == name) return color;
    }
    return std::nullopt;
}

std::optional<Color> colorFromHtml(std::string_view text) {
    if (!text.starts_with('#')) return colorFromName(text);
    if (text.size() == 4 || text.size() == 5) return colorFromDigits(text, 1);
    // Also rejects a '#' with any other number of digits, including none.
    return colorFromHex(text);
}

}  // namespace engine
