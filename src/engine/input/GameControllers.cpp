#include "engine/input/GameControllers.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {

Uint16 motorStrength(float intensity) { return Uint16(std::clamp(intensity, 0.0f, 1.0f) * 65535.0f + 0.5f); }

}  // namespace

GameControllers::~GameControllers() {
    for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
}

std::optional<int> GameControllers::open(int deviceIndex) {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        Log::warning("Game controller ignored: controller support is not started");
        return std::nullopt;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::warning(std::string("Game controller could not open :: ") + SDL_GetError());
        return std::nullopt;
    }
    const int instanceId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (open_.contains(instanceId)) {
        // SDL counts opens; ours stays one per controller.
        SDL_GameControllerClose(controller);
        return instanceId;
    }
    open_[instanceId] = controller;
    const char* name = SDL_GameControllerName(controller);
    Log::info(std::string("Game controller connected :: ") + (name ? name : "unnamed"));
    return instanceId;
}

void GameControllers::close(int instanceId) {
    auto it = open_.find(instanceId);
    if (it == open_.end()) return;
    SDL_GameControllerClose(it->second);
    open_.erase(it);
    Log::info("Game controller disconnected");
}

bool GameControllers::rumble(float lowFrequency, float highFrequency, int milliseconds) {
    bool taken = false;
    const Uint32 duration = Uint32(std::max(0, milliseconds));
    for (auto& [id, controller] : open_) {
        if (SDL_GameControllerRumble(controller, motorStrength(lowFrequency), motorStrength(highFrequency), duration) ==
            0) {
            taken = true;
        }
    }
    return taken;
}

}  // namespace engine
