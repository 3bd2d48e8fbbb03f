#include "engine/input/Input.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Game code may ask before an engine runs (or after it stops): nothing is pressed then.
const InputSystem* running() {
    Engine* engine = Engine::current();
    return engine ? &engine->input() : nullptr;
}

const RawInput& devices() {
    static const RawInput idle;
    const InputSystem* input = running();
    return input ? input->devices() : idle;
}

const LogicalInput& logical() {
    static const LogicalInput idle;
    const InputSystem* input = running();
    return input ? input->logical() : idle;
}

}  // namespace

std::span<const Touch> Input::touches() { return devices().touches(); }
int Input::touchCount() { return int(devices().touches().size()); }

Touch Input::getTouch(int index) {
    std::span<const Touch> all = devices().touches();
    if (index < 0 || std::size_t(index) >= all.size()) return {0, {}, {}, TouchPhase::Canceled};
    return all[std::size_t(index)];
}

bool Input::getKeyDown(KeyCode key) { return devices().keys().pressed(key); }
bool Input::getKey(KeyCode key) { return devices().keys().held(key); }
bool Input::getKeyUp(KeyCode key) { return devices().keys().released(key); }
bool Input::anyKeyDown() { return devices().keys().anyPressed() || devices().mouseButtons().anyPressed(); }
const std::string& Input::inputString() { return devices().text(); }

bool Input::getMouseButtonDown(int button) { return devices().mouseButtons().pressed(button); }
bool Input::getMouseButton(int button) { return devices().mouseButtons().held(button); }
bool Input::getMouseButtonUp(int button) { return devices().mouseButtons().released(button); }
Vec2 Input::mousePosition() { return devices().mousePosition(); }
Vec2 Input::mouseScrollDelta() { return devices().mouseScrollDelta(); }

bool Input::getButtonDown(std::string_view name) { return logical().button(name).pressed; }
bool Input::getButton(std::string_view name) { return logical().button(name).held; }
bool Input::getButtonUp(std::string_view name) { return logical().button(name).released; }
float Input::getAxis(std::string_view name) { return logical().axis(name); }
float Input::getAxisRaw(std::string_view name) { return logical().axisRaw(name); }

}  // namespace engine
