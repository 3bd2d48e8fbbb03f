#pragma once
// The one way a floating value from data, or arithmetic on one, becomes an
// integer (and a double from data becomes a float). A plain cast of a value
// outside the target's range is undefined behaviour (in practice a wrapped or
// arbitrary number: a tile count of minus two billion, a beat index that never
// advances). This one truncates towards zero like a cast, clamps to the
// target's range, reads NaN as 0, and logs a warning naming the value's key
// the first time that key needs clamping in a run (per-frame arithmetic would
// otherwise flood the log). Safe from any thread.
#include <cmath>
#include <concepts>
#include <limits>
#include <string_view>

namespace engine {

namespace detail {
void warnClamped(std::string_view key, double value, double result);
}

template <std::integral I>
I clampedInteger(double value, std::string_view key) {
    // Powers of two, so both bounds are exact doubles for every integer type.
    const double above = std::ldexp(1.0, std::numeric_limits<I>::digits);
    const double lowest = std::numeric_limits<I>::is_signed ? -above : 0.0;
    const double whole = std::trunc(value);
    I result;
    if (std::isnan(value)) {
        result = 0;
    } else if (whole >= above) {
        result = std::numeric_limits<I>::max();
    } else if (whole < lowest) {
        result = std::numeric_limits<I>::min();
    } else {
        return static_cast<I>(value);
    }
    detail::warnClamped(key, value, static_cast<double>(result));
    return result;
}

inline int clampedInt(double value, std::string_view key) { return clampedInteger<int>(value, key); }

// A double as a float: beyond the float range it is clamped to the largest
// finite float of its sign (warned as above); NaN and infinities pass.
inline float clampedFloat(double value, std::string_view key) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (!std::isfinite(value) || std::fabs(value) <= kLargest) return static_cast<float>(value);
    const double result = std::copysign(kLargest, value);
    detail::warnClamped(key, value, result);
    return static_cast<float>(result);
}

}  // namespace engine
