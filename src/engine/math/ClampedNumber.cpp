/*
 * Logs a clamped number once per key and run, keeping the keys already reported in a set under a
 * lock.
 */
#include "engine/math/ClampedNumber.h"

#include <cmath>
#include <iomanip>
#include <mutex>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/RunLocal.h"
#include "engine/log/Log.h"

namespace engine::detail {

void warnClamped(std::string_view key, double value, double result) {
    static std::mutex mutex;
    static RunLocal<std::set<std::string, std::less<>>> warned;
    {
        // Released before logging, so a log sink that clamps a number itself can't deadlock here.
        std::lock_guard lock(mutex);
        if (warned->count(key)) return;
        warned->emplace(key);
    }
    std::ostringstream text;
    text << "Number out of range, clamped :: " << key << " :: " << value << " -> ";
    // Fixed notation shows the int limit as 2147483647, where the default would give 2.14748e+09.
    if (std::fabs(result) < 1e18) {
        text << std::fixed << std::setprecision(0) << result;
    } else {
        text << result;
    }
    Log::warning(text.str());
}

}  // namespace engine::detail
