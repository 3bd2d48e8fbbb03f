#pragma once
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/StringUtils.h"

namespace engine {
class Animator;
}

namespace tunefall {

struct GameUtils {
    // True when one of the animator's parameters has exactly this name.
    static bool HasParameter(std::string_view name, const engine::Animator* animator);

    // "1d 1h 1m 1sec": days only from a full day on, hours and minutes only when
    // not zero, the seconds always. Used by countdown texts.
    static std::string FormatDuration(int seconds);

    // The nearest whole number with its digits grouped in thousands: "1.234.567".
    static std::string FormatThousands(double value);

    // True when an element equals value once both are lower-cased (Unicode aware,
    // so "ĐƯỜNG" matches "đường"). Any list of strings or string views.
    template <class Strings>
    static bool ContainsIgnoreCase(const Strings& list, std::string_view value) {
        const std::string wanted = StringUtils::ToLower(value);
        return std::any_of(std::begin(list), std::end(list),
                           [&](std::string_view element) { return StringUtils::ToLower(element) == wanted; });
    }
};

}  // namespace tunefall
