#pragma once
// Turns SDL's events into the engine's input events: SDL keys into KeyCode,
// window coordinates (top-left origin, points) and normalised finger
// coordinates into screen pixels with the origin at the bottom-left. Mouse
// events SDL makes up from touches are dropped (the fingers already arrive
// as touches), and so are touch events it makes up from the mouse.
#include <optional>

#include <SDL_events.h>

#include "engine/input/InputEvent.h"

namespace engine {

std::optional<InputEvent> inputEventFromSdl(const SDL_Event& event);
// The key of an SDL key event: by key code (the layout's letter), else by
// scan code (the key's place); the phone's back key is Escape.
KeyCode keyCodeFromSdl(SDL_Keycode keycode, SDL_Scancode scancode);
// SDL_BUTTON_LEFT, _RIGHT, _MIDDLE as 0, 1, 2; later buttons follow on.
int mouseButtonFromSdl(Uint8 button);

}  // namespace engine
