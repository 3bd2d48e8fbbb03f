#pragma once
// What the player touches and presses, read by game code. Every query
// answers for the current frame: the state is latched once at the start of
// the frame, so every reader in that frame sees the same presses, touches and
// axis values. Screen positions are in pixels with the origin at the
// bottom-left.
#include <span>
#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/math/Vec.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    // Stable for the life of the touch; the mouse is finger 0 when no real
    // finger is down.
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    // When its phase began, on the clock of Time::unscaledTime(), from the
    // platform's event timestamps: the press of a Began touch, the latest
    // move of a Moved one, the lift of an Ended or Canceled one; a
    // Stationary touch keeps the time of its last event. At or before the
    // frame that reports it, so a press between two frames tells when it
    // really happened.
    double time = 0;
};

struct Input {
    // Touches of this frame, Ended and Canceled ones included in their last frame.
    static std::span<const Touch> touches();
    static int touchCount();
    // Index into touches(); an index out of range gives a Canceled touch.
    static Touch getTouch(int index);

    static bool getKeyDown(KeyCode key);
    static bool getKey(KeyCode key);
    static bool getKeyUp(KeyCode key);
    // A key or mouse button pressed this frame.
    static bool anyKeyDown();
    // UTF-8 text typed this frame.
    static const std::string& inputString();

    // Mouse buttons: 0 left, 1 right, 2 middle.
    static bool getMouseButtonDown(int button);
    static bool getMouseButton(int button);
    static bool getMouseButtonUp(int button);
    static Vec2 mousePosition();
    // Wheel steps this frame: y positive away from the user.
    static Vec2 mouseScrollDelta();

    // Logical buttons and axes by name from the input map (and the virtual
    // input of on-screen controls). Unknown names read as not pressed / 0.
    static bool getButtonDown(std::string_view name);
    static bool getButton(std::string_view name);
    static bool getButtonUp(std::string_view name);
    // -1..1, smoothed for keys, raw for pads and virtual sticks.
    static float getAxis(std::string_view name);
    static float getAxisRaw(std::string_view name);
};

}  // namespace engine
