#pragma once
// The toasts the menus showed during a test, oldest first.
#include <string>
#include <string_view>
#include <vector>

#include "support/TestEngine.h"

namespace tunefall::test {

inline std::vector<std::string> shownToasts(const TestEngine& test) {
    constexpr std::string_view kPrefix = "Toast :: ";
    std::vector<std::string> toasts;
    for (const engine::LogEntry& entry : test.logs().entries()) {
        if (entry.text.rfind(kPrefix, 0) == 0) toasts.push_back(entry.text.substr(kPrefix.size()));
    }
    return toasts;
}

}  // namespace tunefall::test
