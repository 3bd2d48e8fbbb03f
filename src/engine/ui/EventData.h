#pragma once
// What the event system tells the handlers it calls. Handlers may mark an
// event used; the event system itself does not stop at used events.
#include <string>

#include "engine/math/Vec.h"
#include "engine/object/Ref.h"

namespace engine {

class SceneObject;

struct BaseEventData {
    bool used = false;
    void use() { used = true; }
};

// One pointer: a finger, or the mouse (which the input layer reports as a touch).
struct PointerEventData : BaseEventData {
    int pointerId = 0;
    Vec2 position;
    // Movement since the previous frame of this pointer.
    Vec2 delta;
    Vec2 pressPosition;
    // The handler objects this pointer's press, drag and hover went to.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> pointerDrag;
    Ref<SceneObject> pointerEnter;
    // The object under the pointer this frame (the graphic hit).
    Ref<SceneObject> pointerCurrentRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
    // Cleared by a potential-drag handler that should follow the finger at once (sliders).
    bool useDragThreshold = true;
    // Mouse wheel movement, for scroll events.
    Vec2 scrollDelta;
};

enum class MoveDirection { None, Left, Up, Right, Down };

// A navigation move (arrows, pad, "Horizontal"/"Vertical" axes).
struct AxisEventData : BaseEventData {
    MoveDirection moveDir = MoveDirection::None;
    // Unit vector of the move, y up.
    Vec2 moveVector;
};

// Editing keys and text for the selected object while it takes typing.
struct TextInputEventData : BaseEventData {
    std::string text;
    bool backspace = false;
    bool submit = false;
    bool cancel = false;
};

}  // namespace engine
