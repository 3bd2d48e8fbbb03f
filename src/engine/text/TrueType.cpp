/*
 * Runs TTF_Init under a once flag and hands later callers the stored outcome, so a failed start is
 * not tried again.
 */
#include "engine/text/TrueType.h"

#include <SDL2/SDL_ttf.h>

#include <mutex>
#include <string>

#include "engine/log/Log.h"

namespace engine {

bool ensureTrueType() {
    static std::once_flag once;
    static bool started = false;
    std::call_once(once, [] {
        started = TTF_Init() == 0;
        if (!started) Log::error(std::string("Cannot start the font library :: ") + TTF_GetError());
    });
    return started;
}

}  // namespace engine
