#include "engine/input/VirtualInput.h"

#include <string>

#include "engine/input/InputSystem.h"

namespace engine {

void VirtualInput::setButton(std::string_view name, bool down) {
    InputSystem::current().queue(input_events::VirtualButton{std::string(name), down});
}

void VirtualInput::setAxis(std::string_view name, float value) {
    InputSystem::current().queue(input_events::VirtualAxis{std::string(name), value});
}

}  // namespace engine
