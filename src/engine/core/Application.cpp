#include "engine/core/Application.h"

#include "engine/core/Engine.h"

namespace engine {

std::string Application::persistentDataPath() {
    std::string path = Engine::require().config().dataDir.string();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

bool Application::canWriteDataFolder() { return Engine::require().dataFolder().writable(); }

bool Application::isHeadless() { return Engine::require().config().headless; }

bool Application::isMobilePlatform() { return Engine::require().config().mobilePlatform; }

void Application::quit() { Engine::require().requestQuit(); }

}  // namespace engine
