/*
 * Turns numbers into text in two ways: rounded whole numbers with grouped digits, and ungrouped
 * shortest forms. The grouped path rounds first, prints the magnitude, inserts separators and puts
 * the sign back last. The separator is shared state behind a mutex; the getter returns a copy, so
 * formatting works on its own string after the lock is released.
 */
#include "core/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <utility>

namespace tunefall {
namespace {

std::mutex separatorMutex;
std::string currentSeparator = ".";

// "%.0f" of a whole double prints its exact digits, so values beyond the range of
// any integer type still come out right.
std::string wholeNumberDigits(double wholeMagnitude) {
    char digits[400];  // DBL_MAX has 309 digits
    const int length = std::snprintf(digits, sizeof digits, "%.0f", wholeMagnitude);
    return std::string(digits, static_cast<std::size_t>(length));
}

std::string groupDigits(const std::string& digits, const std::string& separator) {
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 * separator.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::size_t remaining = digits.size() - i;
        // Counts from the right: in "1234567" a separator goes in at i = 1 (6 digits left) and i =
        // 4 (3 left). The i > 0 test keeps "123" from starting with one.
        if (i > 0 && remaining % 3 == 0) grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

std::string groupSeparator() {
    const std::lock_guard lock(separatorMutex);
    return currentSeparator;
}

void setGroupSeparator(std::string separator) {
    const std::lock_guard lock(separatorMutex);
    currentSeparator = std::move(separator);
}

std::string formatGroupedWholeNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    const double whole = std::round(value);
    // -0.4 rounds to -0.0, which also equals 0, so it never gets a minus sign.
    if (whole == 0) return "0";
    const std::string grouped = groupDigits(wholeNumberDigits(std::fabs(whole)), groupSeparator());
    return whole < 0 ? "-" + grouped : grouped;
}

namespace {
template <class Number>
std::string shortestText(Number value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating null, so the text is taken from the pointer range.
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}
}  // namespace

std::string plainNumberText(double value) { return shortestText(value); }

std::string plainNumberText(float value) { return shortestText(value); }

}  // namespace tunefall
