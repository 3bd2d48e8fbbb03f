#include "core/GameUtils.h"

#include <cstdint>

#include "core/NumberFormat.h"
#include "core/StringUtils.h"
#include "engine/animation/Animator.h"

namespace tunefall {

bool GameUtils::HasParameter(std::string_view name, const engine::Animator* animator) {
    return animator && animator->hasParameter(name);
}

std::string GameUtils::FormatDuration(int seconds) {
    // Integer division truncates towards zero, so negative durations follow the
    // same arithmetic and show as "-5sec". 64 bits keep every step clear of overflow.
    const std::int64_t s = seconds;
    const std::int64_t days = s / 86400;
    const std::int64_t hours = s / 3600 - days * 24;
    const std::int64_t minutes = (s - hours * 3600) / 60 - days * 1440;
    const std::int64_t rest = s % 86400 - minutes * 60 - hours * 3600;

    std::string text;
    if (s >= 86400) text += std::to_string(days) + "d ";
    if (hours > 0) text += std::to_string(hours) + "h ";
    if (minutes > 0) text += std::to_string(minutes) + "m ";
    text += std::to_string(rest) + "sec";
    return text;
}

std::string GameUtils::FormatThousands(double value) {
    return formatGroupedWholeNumber(value);
}

}  // namespace tunefall
