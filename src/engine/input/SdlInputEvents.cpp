/*
 * Translates SDL events into the engine's own input events, one at a time and without keeping
 * state. inputEventFromSdl() picks a helper by event type; the helpers convert keys, positions and
 * times, and return nothing for events to be ignored. Touches that SDL makes from the mouse, and
 * mouse events it makes from touches, are dropped, because RawInput derives a touch from the mouse
 * itself.
 */
#include "engine/input/SdlInputEvents.h"

#include <SDL_gamecontroller.h>
#include <SDL_timer.h>
#include <SDL_video.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

using namespace input_events;

KeyCode keyCodeFromSdlKeycode(SDL_Keycode keycode) {
    // SDL's letter and digit keycodes are their ASCII values and the KeyCode runs have the same
    // order, so an offset is enough: SDLK_c is 2 past SDLK_a and gives KeyCode::C. Reordering the
    // enum would break this.
    if (keycode >= SDLK_a && keycode <= SDLK_z) return KeyCode(int(KeyCode::A) + (keycode - SDLK_a));
    if (keycode >= SDLK_0 && keycode <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (keycode - SDLK_0));
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (keycode - SDLK_F1));
    switch (keycode) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        default: return KeyCode::None;
    }
}

// Goes by the key's place on the keyboard, for layouts whose keycode has no match: on a Cyrillic
// layout the key in the A position still gives KeyCode::A.
KeyCode keyCodeFromSdlScancode(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return KeyCode(int(KeyCode::A) + (scancode - SDL_SCANCODE_A));
    }
    // SDL orders the digit row 1..9, 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return KeyCode(int(KeyCode::Alpha1) + (scancode - SDL_SCANCODE_1));
    }
    if (scancode == SDL_SCANCODE_0) return KeyCode::Alpha0;
    // Other keys go back through the current layout: SDL_SCANCODE_LEFT becomes SDLK_LEFT and then
    // LeftArrow.
    return keyCodeFromSdlKeycode(SDL_GetKeyFromScancode(scancode));
}

// Window points to screen pixels. Events filled in by hand (no window) are
// taken as pixels already.
Vec2 screenPointFromWindow(Uint32 windowId, int x, int y) {
    float scaleX = 1, scaleY = 1;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        // A window with no size keeps the scale of 1 instead of dividing by 0.
        if (w > 0 && h > 0) {
            scaleX = float(Screen::width()) / float(w);
            scaleY = float(Screen::height()) / float(h);
        }
    }
    // SDL counts y down from the top, the engine up from the bottom. In a 400x300 window on an
    // 800x600 screen, (100, 50) becomes (200, 600 - 100) = (200, 500).
    return {float(x) * scaleX, float(Screen::height()) - float(y) * scaleY};
}

// SDL stamps events with its millisecond tick count when they are queued;
// brought onto the frame clock as "that long before now". Events filled in
// by hand (no timestamp) are unstamped.
double eventTime(Uint32 timestamp) {
    Engine* engine = Engine::current();
    if (timestamp == 0 || !engine) return kUnstamped;
    const Uint32 age = SDL_GetTicks() - timestamp;  // unsigned: right across the tick counter's wrap
    // At tick 1016 an event stamped 1000 is 16 ms old and gets the clock's time less 0.016 s.
    return engine->clock().unscaledTime() - double(age) / 1000.0;
}

Vec2 screenPointFromFinger(const SDL_TouchFingerEvent& finger) {
    // SDL gives finger positions as fractions of the window, so no window size is needed: (0.25,
    // 0.1) on 800x600 becomes (200, 540).
    return {finger.x * float(Screen::width()), (1 - finger.y) * float(Screen::height())};
}

std::optional<InputEvent> fingerEvent(const SDL_TouchFingerEvent& finger, FingerAction action) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    return Finger{TouchSource{false, finger.touchId, finger.fingerId}, action, screenPointFromFinger(finger),
                  eventTime(finger.timestamp)};
}

std::optional<InputEvent> keyEvent(const SDL_KeyboardEvent& key) {
    // A repeat arriving after a focus loss has released the keys would otherwise count as a new
    // press.
    if (key.repeat) return std::nullopt;
    KeyCode code = keyCodeFromSdl(key.keysym.sym, key.keysym.scancode);
    // Unknown keys would otherwise share one None entry, and the release of one would end the
    // press of another.
    if (code == KeyCode::None) return std::nullopt;
    return Key{code, key.type == SDL_KEYDOWN};
}

std::optional<InputEvent> mouseButtonEvent(const SDL_MouseButtonEvent& button) {
    if (button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    return MouseButton{mouseButtonFromSdl(button.button), button.type == SDL_MOUSEBUTTONDOWN,
                       screenPointFromWindow(button.windowID, button.x, button.y), eventTime(button.timestamp)};
}

std::optional<InputEvent> padButtonEvent(const SDL_ControllerButtonEvent& button) {
    const char* name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(button.button));
    // SDL returns null for a button outside its range, and a string cannot be built from null.
    if (!name) return std::nullopt;
    return PadButton{int(button.which), name, button.type == SDL_CONTROLLERBUTTONDOWN};
}

std::optional<InputEvent> padAxisEvent(const SDL_ControllerAxisEvent& axis) {
    const char* name = SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(axis.axis));
    if (!name) return std::nullopt;
    // The axis runs from -32768 to 32767, so its lowest value comes out just below -1 and needs
    // the clamp.
    return PadAxis{int(axis.which), name, std::clamp(float(axis.value) / 32767.0f, -1.0f, 1.0f)};
}

std::optional<InputEvent> windowEvent(const SDL_WindowEvent& window) {
    if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) return Focus{false};
    if (window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return Focus{true};
    return std::nullopt;
}

}  // namespace

KeyCode keyCodeFromSdl(SDL_Keycode keycode, SDL_Scancode scancode) {
    // The keycode goes first so that letters follow the user's layout: the key labelled A on a
    // French keyboard gives A, though it sits in the Q position.
    if (KeyCode key = keyCodeFromSdlKeycode(keycode); key != KeyCode::None) return key;
    if (scancode == SDL_SCANCODE_AC_BACK) return KeyCode::Escape;
    return keyCodeFromSdlScancode(scancode);
}

int mouseButtonFromSdl(Uint8 button) {
    // SDL numbers left, middle and right 1, 2, 3; here right is 1 and middle is 2. Further buttons
    // shift down by one, so SDL's 4 becomes 3.
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return int(button) - 1;
    }
}

std::optional<InputEvent> inputEventFromSdl(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return keyEvent(event.key);
        case SDL_TEXTINPUT: return Text{event.text.text};
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return MouseMove{screenPointFromWindow(event.motion.windowID, event.motion.x, event.motion.y),
                             eventTime(event.motion.timestamp)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return mouseButtonEvent(event.button);
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return MouseWheel{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN: return fingerEvent(event.tfinger, FingerAction::Down);
        case SDL_FINGERMOTION: return fingerEvent(event.tfinger, FingerAction::Move);
        case SDL_FINGERUP: return fingerEvent(event.tfinger, FingerAction::Up);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return padButtonEvent(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: return padAxisEvent(event.caxis);
        case SDL_WINDOWEVENT: return windowEvent(event.window);
        // Plain joystick events end here too; pads take part through SDL's game controller events.
        default: return std::nullopt;
    }
}

}  // namespace engine
