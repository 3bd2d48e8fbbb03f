#pragma once
#include <string_view>

namespace tunefall {

struct CustomDebug {
    // Writes the text followed by " VoskDebug " to the log.
    static void Log(std::string_view text);
};

}  // namespace tunefall
