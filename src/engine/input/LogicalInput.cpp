/*
 * Derives the named buttons and axes from one frame's device state and the previous frame's
 * results. buttons_ and axes_ are the only memory: button edges come from the old held flag, and
 * smoothing continues from the old smoothedKeys. update() therefore has to run once per latched
 * frame; a second run on the same state would turn a press into a plain hold and advance the
 * smoothing again.
 */
#include "engine/input/LogicalInput.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool anyHeld(const PressLatch<KeyCode>& keys, const std::vector<KeyCode>& bound) {
    return std::any_of(bound.begin(), bound.end(), [&keys](KeyCode key) { return keys.held(key); });
}

bool bindingHeld(const RawInput& raw, const ButtonBinding& binding) {
    if (anyHeld(raw.keys(), binding.keys)) return true;
    return std::any_of(binding.padButtons.begin(), binding.padButtons.end(),
                       [&raw](const std::string& name) { return raw.padButtonHeld(name); });
}

float furthest(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

float moveTowards(float current, float target, float maxStep) {
    // Landing on the target when it is within one step prevents overshoot: from 0.9 towards 1 with
    // a step of 0.3 gives 1.
    if (std::fabs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

float virtualAxis(const RawInput& raw, std::string_view name) {
    auto it = raw.virtualAxes().find(name);
    return it == raw.virtualAxes().end() ? 0.0f : std::clamp(it->second, -1.0f, 1.0f);
}

}  // namespace

float applyDeadZone(float value, float deadZone) {
    float magnitude = std::min(std::fabs(value), 1.0f);
    // Rescaling avoids a jump at the zone's edge: with a zone of 0.2, an input of 0.6 gives (0.6 -
    // 0.2) / 0.8 = 0.5. A zone of 1 returns here, as magnitude is capped at 1, before the division
    // by 0.
    if (magnitude <= deadZone) return 0;
    float scaled = (magnitude - deadZone) / (1 - deadZone);
    return value < 0 ? -scaled : scaled;
}

void LogicalInput::update(const RawInput& raw, const InputMap& map, float deltaSeconds) {
    updateButtons(raw, map);
    updateAxes(raw, map, deltaSeconds);
}

void LogicalInput::updateButtons(const RawInput& raw, const InputMap& map) {
    std::map<std::string, bool, std::less<>> heldNow;
    for (const ButtonBinding& binding : map.buttons) heldNow[binding.name] = bindingHeld(raw, binding);
    for (const std::string& name : raw.virtualButtons().heldSet()) heldNow[name] = true;
    // Adds names from last frame that no source mentions now, such as a virtual button just let
    // go, so that they get their release.
    for (const auto& [name, state] : buttons_) heldNow.try_emplace(name, false);

    std::map<std::string, ButtonState, std::less<>> next;
    for (const auto& [name, held] : heldNow) {
        // buttons_ still holds last frame here, which is why the new map replaces it only after
        // the loop.
        const bool wasHeld = button(name).held;
        ButtonState state{held, held && !wasHeld, !held && wasHeld};
        if (state.held || state.released) next.emplace(name, state);
    }
    buttons_ = std::move(next);
}

void LogicalInput::updateAxes(const RawInput& raw, const InputMap& map, float deltaSeconds) {
    std::map<std::string, AxisState, std::less<>> next;
    for (const AxisBinding& binding : map.axes) {
        // Opposite keys held together cancel to 0, so the value then returns at the gravity rate.
        const float keys = (anyHeld(raw.keys(), binding.positiveKeys) ? 1.0f : 0.0f) -
                           (anyHeld(raw.keys(), binding.negativeKeys) ? 1.0f : 0.0f);
        auto previous = axes_.find(binding.name);
        const float smoothedBefore = previous == axes_.end() ? 0.0f : previous->second.smoothedKeys;
        const float rate = keys == 0 ? binding.gravity : binding.sensitivity;
        const float smoothed = moveTowards(smoothedBefore, keys, rate * deltaSeconds);

        float pad = binding.padAxis.empty() ? 0.0f : applyDeadZone(raw.padAxis(binding.padAxis), binding.deadZone);
        if (binding.invert) pad = -pad;
        const float direct = furthest(pad, virtualAxis(raw, binding.name));
        // With a key held for one 0.1 s frame at sensitivity 3, value is 0.3 and raw is 1; a pad
        // at -0.5 makes value -0.5 and leaves raw at 1.
        next[binding.name] = AxisState{smoothed, furthest(smoothed, direct), furthest(keys, direct)};
    }
    for (const auto& [name, value] : raw.virtualAxes()) {
        // Bound names already include their virtual axis; those left have no binding and are
        // passed on unsmoothed.
        if (next.contains(name)) continue;
        const float clamped = virtualAxis(raw, name);
        next[name] = AxisState{0, clamped, clamped};
    }
    axes_ = std::move(next);
}

ButtonState LogicalInput::button(std::string_view name) const {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? ButtonState{} : it->second;
}

float LogicalInput::axis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second.value;
}

float LogicalInput::axisRaw(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second.raw;
}

}  // namespace engine
