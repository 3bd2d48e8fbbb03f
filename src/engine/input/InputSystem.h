#pragma once
// The engine's side of input: collects window events (or events injected by
// tests) between frames and latches them into the state Input reads.
union SDL_Event;

namespace engine {

class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The running engine's input; aborts when no engine runs.
    static InputSystem& current();

    // Called by the window for every SDL event before the frame latches them.
    void handleEvent(const SDL_Event& event);
    // Called once per frame, after the window's events: turns what arrived
    // since the last frame into this frame's state.
    void beginFrame();
};

}  // namespace engine
