/*
 * Adds a fixed suffix to each message and logs it at info level.
 */
#include "core/CustomDebug.h"

#include <string>

#include "engine/log/Log.h"

namespace tunefall {

void CustomDebug::Log(std::string_view text) { engine::Log::info(std::string(text) + " VoskDebug "); }

}  // namespace tunefall
