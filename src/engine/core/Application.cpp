/*
 * Answers game code's questions about the run by forwarding each call to the current engine, so
 * all of them abort when none is running.
 */
#include "engine/core/Application.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/http/WebAddress.h"
#include "engine/log/Log.h"

namespace engine {

std::string Application::persistentDataPath() {
    std::string path = Engine::require().config().dataDir.string();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

bool Application::canWriteDataFolder() { return Engine::require().dataFolder().writable(); }

bool Application::isHeadless() { return Engine::require().config().headless; }

bool Application::isMobilePlatform() { return Engine::require().config().mobilePlatform; }

// Only raises a flag: run() finishes the current frame before it leaves its loop.
void Application::quit() { Engine::require().requestQuit(); }

bool Application::openURL(std::string_view url) {
    if (!isWebAddress(url) || Engine::require().config().displayMode() != DisplayMode::Window) return false;
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::warning("The browser did not open " + webOrigin(url) + " :: " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
