/*
 * Queues input events from SDL and from injection and, once per frame, replays them into the
 * device state and from there into the named buttons and axes. Both kinds go through queue(), so
 * they share one order and one latching rule. Reads made before beginFrame() drains the queue
 * still see the previous frame. Opening and closing controllers is the exception: it happens at
 * once in handleEvent().
 */
#include "engine/input/InputSystem.h"

#include <SDL_events.h>

#include "engine/core/Engine.h"
#include "engine/input/SdlInputEvents.h"

namespace engine {
namespace {

using namespace input_events;

// Injected fingers belong to a device of their own.
constexpr std::int64_t kInjectedTouchDevice = 0;

// The running engine's configured stand-in for a missing or broken asset.
InputMap fallbackMap() { return Engine::current() ? Engine::current()->config().builtInInput : InputMap::builtIn(); }

InputMap startingMap() {
    return Engine::current() ? InputMap::load(kInputMapAsset, fallbackMap()) : InputMap::builtIn();
}

}  // namespace

void InputSystem::loadMap(std::string_view assetName) { map_ = InputMap::load(assetName, fallbackMap()); }

InputSystem::InputSystem() : InputSystem(startingMap()) {}
InputSystem::InputSystem(InputMap map) : map_(std::move(map)) {}
InputSystem::~InputSystem() = default;

InputSystem& InputSystem::current() { return Engine::require().input(); }

void InputSystem::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED || event.type == SDL_CONTROLLERDEVICEREMOVED) {
        return handleControllerDevice(event);
    }
    if (auto translated = inputEventFromSdl(event)) queue(std::move(*translated));
}

void InputSystem::handleControllerDevice(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        controllers_.open(event.cdevice.which);
        return;
    }
    // The device closes at once, but its state goes through the queue, so button events that
    // arrived before the removal are applied first.
    controllers_.close(event.cdevice.which);
    queue(PadRemoved{event.cdevice.which});
}

void InputSystem::beginFrame() {
    Engine* engine = Engine::current();
    // Without an engine no time passes: a step of 0 leaves key-smoothed axis values where they
    // are, while axisRaw() still follows the keys.
    beginFrame(engine ? float(engine->clock().unscaledDeltaTime()) : 0.0f);
}

void InputSystem::beginFrame(float unscaledDeltaSeconds) {
    // Clears last frame's presses first; left in place they would make undoes() hold back the
    // releases that follow them.
    raw_.beginFrame();
    // Down, up, down of one key in the queue takes three frames: press, release, press. Stopping
    // at the first refused event, rather than skipping it, keeps arrival order across devices.
    while (!pending_.empty() && !raw_.undoes(pending_.front())) {
        raw_.apply(pending_.front());
        pending_.pop_front();
    }
    raw_.endFrame();
    logical_.update(raw_, map_, unscaledDeltaSeconds);
}

void InputSystem::pressKey(KeyCode key) { queue(Key{key, true}); }
void InputSystem::releaseKey(KeyCode key) { queue(Key{key, false}); }
void InputSystem::typeText(std::string_view utf8) { queue(Text{std::string(utf8)}); }
void InputSystem::mouseMove(Vec2 position) { queue(MouseMove{position}); }
void InputSystem::mouseWheel(Vec2 delta) { queue(MouseWheel{delta}); }
void InputSystem::mouseDown(int button, Vec2 position) { queue(MouseButton{button, true, position}); }
void InputSystem::mouseUp(int button, Vec2 position) { queue(MouseButton{button, false, position}); }

void InputSystem::queueFinger(std::int64_t id, FingerAction action, Vec2 position) {
    // The first field differs from that of RawInput's mouse touch, so injected finger 0 on device
    // 0 is not taken for the mouse.
    queue(Finger{TouchSource{false, kInjectedTouchDevice, id}, action, position});
}

void InputSystem::fingerDown(std::int64_t id, Vec2 position) { queueFinger(id, FingerAction::Down, position); }
void InputSystem::fingerMove(std::int64_t id, Vec2 position) { queueFinger(id, FingerAction::Move, position); }
void InputSystem::fingerUp(std::int64_t id, Vec2 position) { queueFinger(id, FingerAction::Up, position); }
// The position stays zero because applying a Cancel does not read it.
void InputSystem::fingerCancel(std::int64_t id) { queueFinger(id, FingerAction::Cancel, {}); }
void InputSystem::padButton(std::string_view name, bool down) {
    queue(PadButton{kInjectedPad, std::string(name), down});
}
void InputSystem::padAxis(std::string_view name, float value) {
    queue(PadAxis{kInjectedPad, std::string(name), value});
}
void InputSystem::setFocus(bool focused) { queue(Focus{focused}); }

bool InputSystem::rumble(float lowFrequency, float highFrequency, int milliseconds) {
    return controllers_.rumble(lowFrequency, highFrequency, milliseconds);
}

}  // namespace engine
