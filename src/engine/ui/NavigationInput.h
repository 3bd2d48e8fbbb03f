#pragma once
// The non-pointer input of one event-system step: a navigation move, the
// submit and cancel presses, the mouse wheel and the text typed this frame.
#include <string_view>

#include "engine/math/Vec.h"
#include "engine/ui/EventData.h"

namespace engine {

struct NavigationInput {
    MoveDirection move = MoveDirection::None;
    bool submit = false;
    bool cancel = false;
    // Wheel movement (y positive: away from the player) at `scrollPosition`.
    Vec2 scrollDelta;
    Vec2 scrollPosition;
    std::string_view text;
    bool backspace = false;
};

}  // namespace engine
