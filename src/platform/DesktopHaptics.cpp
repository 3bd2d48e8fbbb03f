#include "platform/DesktopHaptics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace tunefall {

namespace {

bool rumbleEngineControllers(const Rumble& rumble) {
    engine::Engine* running = engine::Engine::current();
    if (!running) return false;
    return running->input().rumble(rumble.lowFrequency, rumble.highFrequency, rumble.milliseconds);
}

// NaN counts as 0, so garbage from a setting never reaches the motors.
float unitInterval(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

float nonNegative(float value) { return std::isnan(value) ? 0.0f : std::max(value, 0.0f); }

constexpr Rumble kStopRumble{0, 0, 0};
// A controller's rumble call takes whole milliseconds as int.
constexpr float kLongestRumbleSeconds = 600;

}  // namespace

DesktopHaptics::DesktopHaptics() : output_(rumbleEngineControllers) {}

DesktopHaptics::DesktopHaptics(RumbleOutput output) : output_(std::move(output)) {}

Rumble DesktopHaptics::impactRumble(HapticImpact impact) {
    switch (impact) {
        case HapticImpact::Light: return {0.2f, 0.4f, 40};
        case HapticImpact::Medium: return {0.5f, 0.6f, 60};
        case HapticImpact::Heavy: return {1.0f, 0.8f, 100};
    }
    return {0.2f, 0.4f, 40};
}

Rumble DesktopHaptics::continuousRumble(float intensity, float sharpness, float durationSeconds) {
    const float seconds = std::min(durationSeconds, kLongestRumbleSeconds);
    // At least 1 ms: a controller keeps a rumble of 0 ms going for ever.
    const int milliseconds = std::max(1, static_cast<int>(std::lround(seconds * 1000)));
    return {intensity, intensity * sharpness, milliseconds};
}

void DesktopHaptics::playImpact(HapticImpact impact) {
    HapticCall call;
    call.kind = HapticCallKind::Impact;
    call.impact = impact;
    std::lock_guard lock(mutex_);
    record(call);
    if (!active_) return;
    output_(impactRumble(impact));
    continuousRunning_ = false;  // a controller has one rumble at a time: the impact replaced the buzz
}

void DesktopHaptics::playContinuous(float intensity, float sharpness, float durationSeconds) {
    HapticCall call;
    call.kind = HapticCallKind::Continuous;
    call.intensity = unitInterval(intensity);
    call.sharpness = unitInterval(sharpness);
    call.durationSeconds = nonNegative(durationSeconds);
    std::lock_guard lock(mutex_);
    record(call);
    // A buzz of no length is felt as nothing, so nothing is sent.
    if (!active_ || call.durationSeconds <= 0) return;
    output_(continuousRumble(call.intensity, call.sharpness, call.durationSeconds));
    continuousRunning_ = true;
}

void DesktopHaptics::stopContinuous() {
    HapticCall call;
    call.kind = HapticCallKind::StopContinuous;
    std::lock_guard lock(mutex_);
    record(call);
    stopRunningBuzz();
}

void DesktopHaptics::setHapticsActive(bool active) {
    std::lock_guard lock(mutex_);
    active_ = active;
    if (!active) stopRunningBuzz();
}

bool DesktopHaptics::hapticsActive() const {
    std::lock_guard lock(mutex_);
    return active_;
}

std::vector<HapticCall> DesktopHaptics::calls() const {
    std::lock_guard lock(mutex_);
    return calls_.since();
}

void DesktopHaptics::record(HapticCall call) {
    call.played = active_;
    calls_.push(call);
}

// Only a buzz of ours is stopped, so a stop never cuts an impact short.
void DesktopHaptics::stopRunningBuzz() {
    if (continuousRunning_) output_(kStopRumble);
    continuousRunning_ = false;
}

}  // namespace tunefall
