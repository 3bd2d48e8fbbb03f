#pragma once
// RGBA with float channels, nominally 0..1. Channels are not clamped: derived
// theme colours may hold values above 1 and renderers clamp when they draw.
#include <cstdint>

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color fromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// One channel as a byte, clamped and rounded.
constexpr std::uint8_t channelByte(float v) {
    const float c = !(v > 0) ? 0 : (v > 1 ? 1 : v);  // NaN reads as 0
    return static_cast<std::uint8_t>(c * 255.0f + 0.5f);
}

}  // namespace engine
