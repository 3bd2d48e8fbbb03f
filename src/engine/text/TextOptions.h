#pragma once
// How a text is placed in its rectangle, with the names authored files use.
#include <array>
#include <string_view>
#include <utility>

namespace engine {

template <class E>
struct EnumNames;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Wrap: lines break at spaces (a word wider than the rectangle breaks
// between letters) to stay inside the rectangle's width.
enum class HorizontalWrapMode { Wrap, Overflow };
// Truncate: lines below the rectangle are not drawn (the first line always is).
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold };

template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array<std::pair<std::string_view, TextAnchor>, 9> values{{
        {"upperLeft", TextAnchor::UpperLeft},
        {"upperCenter", TextAnchor::UpperCenter},
        {"upperRight", TextAnchor::UpperRight},
        {"middleLeft", TextAnchor::MiddleLeft},
        {"middleCenter", TextAnchor::MiddleCenter},
        {"middleRight", TextAnchor::MiddleRight},
        {"lowerLeft", TextAnchor::LowerLeft},
        {"lowerCenter", TextAnchor::LowerCenter},
        {"lowerRight", TextAnchor::LowerRight},
    }};
};

template <>
struct EnumNames<HorizontalWrapMode> {
    static constexpr std::array<std::pair<std::string_view, HorizontalWrapMode>, 2> values{
        {{"wrap", HorizontalWrapMode::Wrap}, {"overflow", HorizontalWrapMode::Overflow}}};
};

template <>
struct EnumNames<VerticalWrapMode> {
    static constexpr std::array<std::pair<std::string_view, VerticalWrapMode>, 2> values{
        {{"truncate", VerticalWrapMode::Truncate}, {"overflow", VerticalWrapMode::Overflow}}};
};

template <>
struct EnumNames<FontStyle> {
    static constexpr std::array<std::pair<std::string_view, FontStyle>, 2> values{
        {{"normal", FontStyle::Normal}, {"bold", FontStyle::Bold}}};
};

// 0, 0.5 or 1: where along each axis the anchor puts the text.
constexpr float horizontalFraction(TextAnchor anchor) { return float(static_cast<int>(anchor) % 3) / 2; }
constexpr float verticalFraction(TextAnchor anchor) { return float(2 - static_cast<int>(anchor) / 3) / 2; }

}  // namespace engine
