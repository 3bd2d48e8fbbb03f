/*
 * Starts from the engine's built-in map and appends eight role-playing buttons, returning a fresh
 * map on each call.
 */
#include "core/GameInput.h"

namespace tunefall {

engine::InputMap gameInputMap() {
    using K = engine::KeyCode;
    engine::InputMap map = engine::InputMap::builtIn();
    const std::vector<engine::ButtonBinding> rolePlaying{
        {"RPGConfirmPC", {K::Return, K::Space, K::Z}, {}},
        {"RPGConfirmJoy", {}, {"a"}},
        {"RPGConfirmTouch", {}, {}},
        {"RPGCanclePC", {K::Escape, K::X, K::Backspace}, {}},
        {"RPGCancleJoy", {}, {"b"}},
        {"RPGCancleTouch", {}, {}},
        {"RPGMenuPC", {K::M, K::Tab}, {}},
        {"RPGMenuJoy", {}, {"start"}},
    };
    // Appending keeps the built-in buttons and their order; assigning the list instead would drop
    // the interface buttons.
    map.buttons.insert(map.buttons.end(), rolePlaying.begin(), rolePlaying.end());
    return map;
}

}  // namespace tunefall
