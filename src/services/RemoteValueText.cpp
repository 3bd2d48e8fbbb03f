/*
 * Turns remote texts into numbers or colours, giving no value instead of a partial one. Numbers
 * are trimmed, lose one leading plus and must be consumed to the last character; colours are only
 * trimmed and then handed to the engine's parser.
 */
#include "services/RemoteValueText.h"

#include <charconv>
#include <cmath>

#include "engine/math/ColorHex.h"

namespace tunefall {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpaces);
    // A blank text has to leave here, since substr with npos would throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

// from_chars takes a '-' but no '+'.
std::string_view withoutPlus(std::string_view text) {
    // "+5" becomes "5", but "+-5" keeps its plus so that from_chars refuses it instead of reading
    // -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <class Number, class... Format>
std::optional<Number> parseWhole(std::string_view text, Format... format) {
    const std::string_view digits = withoutPlus(trimmed(text));
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, format...);
    // For an int, "3.5" stops at the point and "3000000000" is out of range; both give no value.
    if (digits.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> parseRemoteInt(std::string_view text) { return parseWhole<int>(text); }

std::optional<float> parseRemoteFloat(std::string_view text) {
    const std::optional<float> value = parseWhole<float>(text, std::chars_format::general);
    // The general format takes "1e3" but also "inf" and "nan", which are dropped here.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<engine::Color> parseRemoteColor(std::string_view text) { return engine::colorFromHtml(trimmed(text)); }

}  // namespace tunefall
