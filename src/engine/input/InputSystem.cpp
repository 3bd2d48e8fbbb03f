#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"

namespace engine {

InputSystem::InputSystem() = default;
InputSystem::~InputSystem() = default;

InputSystem& InputSystem::current() { return Engine::require().input(); }

void InputSystem::handleEvent(const SDL_Event&) {}
void InputSystem::beginFrame() {}

}  // namespace engine
