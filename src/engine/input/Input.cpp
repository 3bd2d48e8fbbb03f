#include "engine/input/Input.h"

namespace engine {

std::span<const Touch> Input::touches() { return {}; }
int Input::touchCount() { return 0; }
Touch Input::getTouch(int) { return {0, {}, {}, TouchPhase::Canceled}; }
bool Input::getKeyDown(KeyCode) { return false; }
bool Input::getKey(KeyCode) { return false; }
bool Input::getKeyUp(KeyCode) { return false; }
bool Input::anyKeyDown() { return false; }
const std::string& Input::inputString() {
    static const std::string none;
    return none;
}
bool Input::getMouseButtonDown(int) { return false; }
bool Input::getMouseButton(int) { return false; }
bool Input::getMouseButtonUp(int) { return false; }
Vec2 Input::mousePosition() { return {}; }
bool Input::getButtonDown(std::string_view) { return false; }
bool Input::getButton(std::string_view) { return false; }
bool Input::getButtonUp(std::string_view) { return false; }
float Input::getAxis(std::string_view) { return 0; }
float Input::getAxisRaw(std::string_view) { return 0; }

KeyCode keyCodeFromName(std::string_view) { return KeyCode::None; }

}  // namespace engine
