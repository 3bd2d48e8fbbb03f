#include "engine/input/VirtualInput.h"

#include <string>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Controls may outlive the engine by a moment at shutdown: nothing to feed then.
void feed(InputEvent event) {
    if (Engine* engine = Engine::current()) engine->input().queue(std::move(event));
}

}  // namespace

void VirtualInput::setButton(std::string_view name, bool down) {
    feed(input_events::VirtualButton{std::string(name), down});
}

void VirtualInput::setAxis(std::string_view name, float value) {
    feed(input_events::VirtualAxis{std::string(name), value});
}

}  // namespace engine
