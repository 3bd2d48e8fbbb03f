#pragma once
// One thing that happened to the input devices, queued between frames. Window
// events and injected ones become the same events, so tests and scripted runs
// travel exactly the path real devices take.
#include <compare>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

#include "engine/input/KeyCode.h"
#include "engine/math/Vec.h"

namespace engine {

// Where a touch comes from: the mouse's left button, or one finger of one
// touch device (SDL's ids, or the ids a test injects).
struct TouchSource {
    bool mouse = false;
    std::int64_t device = 0;
    std::int64_t finger = 0;
    auto operator<=>(const TouchSource&) const = default;
};

namespace input_events {

// When a pointer event happened, in seconds on the clock of
// Time::unscaledTime() (the platform's event timestamp brought onto it).
// Unstamped events (injected without a time) count as happening when the
// frame that latches them begins.
constexpr double kUnstamped = std::numeric_limits<double>::quiet_NaN();

// Key repeats never become events.
struct Key {
    KeyCode key;
    bool down;
};
struct Text {
    std::string utf8;
};
struct MouseMove {
    Vec2 position;
    double time = kUnstamped;
};
// Wheel steps: y positive away from the user, x positive to the right.
struct MouseWheel {
    Vec2 delta;
};
// Buttons: 0 left, 1 right, 2 middle.
struct MouseButton {
    int button;
    bool down;
    Vec2 position;
    double time = kUnstamped;
};
enum class FingerAction { Down, Move, Up, Cancel };
struct Finger {
    TouchSource source;
    FingerAction action;
    Vec2 position;
    double time = kUnstamped;
};
// Pads are SDL joystick instance ids; injected pad input uses kInjectedPad.
struct PadButton {
    int pad;
    std::string name;
    bool down;
};
struct PadAxis {
    int pad;
    std::string name;
    float value;
};
struct PadRemoved {
    int pad;
};
struct VirtualButton {
    std::string name;
    bool down;
};
struct VirtualAxis {
    std::string name;
    float value;
};
struct Focus {
    bool focused;
};

}  // namespace input_events

constexpr int kInjectedPad = -1;

using InputEvent =
    std::variant<input_events::Key, input_events::Text, input_events::MouseMove, input_events::MouseWheel,
                 input_events::MouseButton,
                 input_events::Finger, input_events::PadButton, input_events::PadAxis, input_events::PadRemoved,
                 input_events::VirtualButton, input_events::VirtualAxis, input_events::Focus>;

}  // namespace engine
