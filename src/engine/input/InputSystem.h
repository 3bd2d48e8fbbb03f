#pragma once
// The engine's side of input: collects window events (or events injected by
// tests and scripted runs) between frames and latches them into the state
// Input reads. Invariant: the state changes only in beginFrame(). Events are
// applied in arrival order until one would take back a change made in the
// same frame (a tap's release after its press); it and everything after it
// wait for the next frame, so no press is ever lost and none is seen twice.
#include <cstdint>
#include <deque>
#include <string_view>

#include "engine/input/GameControllers.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputMap.h"
#include "engine/input/LogicalInput.h"
#include "engine/input/RawInput.h"

union SDL_Event;

namespace engine {

class InputSystem {
public:
    // With the map asset "settings/input" of the running engine (or the
    // engine configuration's built-in map in its place), or the built-in map
    // when no engine runs.
    InputSystem();
    explicit InputSystem(InputMap map);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The running engine's input; aborts when no engine runs.
    static InputSystem& current();

    // Called by the window for every SDL event before the frame latches them.
    // Also takes SDL_Event structs filled in by hand (no video needed).
    void handleEvent(const SDL_Event& event);
    // Called once per frame, after the window's events: turns what arrived
    // since the last frame into this frame's state. Axis smoothing uses the
    // running engine's unscaled frame time.
    void beginFrame();
    void beginFrame(float unscaledDeltaSeconds);

    const InputMap& map() const { return map_; }
    void setMap(InputMap map) { map_ = std::move(map); }
    // The asset, or the engine configuration's built-in map in its place.
    void loadMap(std::string_view assetName = kInputMapAsset);

    // Injection: queued exactly like window events, latched at the next
    // beginFrame. Positions are screen pixels (bottom-left origin); finger
    // ids are the device's own ids, mapped to small touch ids like SDL's.
    void pressKey(KeyCode key);
    void releaseKey(KeyCode key);
    void typeText(std::string_view utf8);
    void mouseMove(Vec2 position);
    void mouseWheel(Vec2 delta);
    void mouseDown(int button, Vec2 position);
    void mouseUp(int button, Vec2 position);
    void fingerDown(std::int64_t id, Vec2 position);
    void fingerMove(std::int64_t id, Vec2 position);
    void fingerUp(std::int64_t id, Vec2 position);
    void fingerCancel(std::int64_t id);
    void padButton(std::string_view name, bool down);
    void padAxis(std::string_view name, float value);
    void setFocus(bool focused);
    void queue(InputEvent event) { pending_.push_back(std::move(event)); }
    std::size_t pendingCount() const { return pending_.size(); }

    // Intensities 0..1; whether a connected controller took it.
    bool rumble(float lowFrequency, float highFrequency, int milliseconds);
    std::size_t controllerCount() const { return controllers_.count(); }

    // This frame's latched state.
    const RawInput& devices() const { return raw_; }
    const LogicalInput& logical() const { return logical_; }

private:
    void handleControllerDevice(const SDL_Event& event);
    void queueFinger(std::int64_t id, input_events::FingerAction action, Vec2 position);

    InputMap map_;
    std::deque<InputEvent> pending_;
    RawInput raw_;
    LogicalInput logical_;
    GameControllers controllers_;
};

}  // namespace engine
