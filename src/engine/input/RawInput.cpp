/*
 * Applies queued events to the state of the devices and decides which ones have to wait. undoes()
 * and apply() both dispatch on the event's type through overloads, and the caller asks undoes()
 * before apply(), between beginFrame() and endFrame(). The left mouse button also drives a touch,
 * so code that reads touches works with a mouse.
 */
#include "engine/input/RawInput.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const TouchSource kMouseTouch{true, 0, 0};
constexpr int kLeftButton = 0;

}  // namespace

void RawInput::beginFrame(double frameTime) {
    frameTime_ = frameTime;
    // Only per-frame data is cleared; held buttons, the mouse position, pad axes and virtual axes
    // carry over until an event changes them.
    keys_.beginFrame();
    mouseButtons_.beginFrame();
    text_.clear();
    mouseScroll_ = {};
    touches_.beginFrame();
    for (auto& [id, pad] : pads_) pad.buttons.beginFrame();
    virtualButtons_.beginFrame();
}

bool RawInput::undoes(const InputEvent& event) const {
    // Event types without an overload of their own, such as Text or MouseMove, reach the template
    // that returns false and so do not wait.
    return std::visit([this](const auto& e) { return undoesEvent(e); }, event);
}

void RawInput::apply(const InputEvent& event) {
    std::visit([this](const auto& e) { applyEvent(e); }, event);
}

void RawInput::endFrame() { touches_.endFrame(); }

double RawInput::timeOf(double eventTime) const {
    return std::isnan(eventTime) ? frameTime_ : std::min(eventTime, frameTime_);
}

bool RawInput::padButtonHeld(std::string_view name) const {
    for (const auto& [id, pad] : pads_) {
        if (pad.buttons.held(name)) return true;
    }
    return false;
}

float RawInput::padAxis(std::string_view name) const {
    float furthest = 0;
    for (const auto& [id, pad] : pads_) {
        auto it = pad.axes.find(name);
        // The sign is kept, so -0.8 beats 0.5. A tie keeps the pad found first, the one with the
        // lowest id.
        if (it != pad.axes.end() && std::fabs(it->second) > std::fabs(furthest)) furthest = it->second;
    }
    return furthest;
}

bool RawInput::undoesEvent(const input_events::Finger& e) const {
    bool ends = e.action == input_events::FingerAction::Up || e.action == input_events::FingerAction::Cancel;
    return ends && touches_.beganThisFrame(e.source);
}

bool RawInput::undoesEvent(const input_events::PadButton& e) const {
    auto it = pads_.find(e.pad);
    return it != pads_.end() && it->second.buttons.undoes(e.name, e.down);
}

bool RawInput::undoesEvent(const input_events::PadRemoved& e) const {
    auto it = pads_.find(e.pad);
    // Removal erases the pad's whole entry, so a press of this frame would vanish before it could
    // be read.
    return it != pads_.end() && it->second.buttons.anyPressed();
}

// Losing focus releases keys and mouse buttons and cancels touches; a press
// of this same frame keeps it waiting.
bool RawInput::undoesEvent(const input_events::Focus& e) const {
    return !e.focused && (keys_.anyPressed() || mouseButtons_.anyPressed() || touches_.anyBeganThisFrame());
}

void RawInput::applyEvent(const input_events::MouseMove& e) {
    mousePosition_ = e.position;
    touches_.move(kMouseTouch, e.position, timeOf(e.time));
}

void RawInput::applyEvent(const input_events::MouseButton& e) {
    // The click carries its own position, so the mouse position is current even without a
    // preceding move.
    mousePosition_ = e.position;
    mouseButtons_.set(e.button, e.down);
    if (e.button != kLeftButton) return;
    if (e.down) {
        touches_.down(kMouseTouch, e.position, timeOf(e.time));
    } else {
        touches_.up(kMouseTouch, e.position, timeOf(e.time));
    }
}

void RawInput::applyEvent(const input_events::Finger& e) {
    const double time = timeOf(e.time);
    switch (e.action) {
        case input_events::FingerAction::Down: touches_.down(e.source, e.position, time); break;
        case input_events::FingerAction::Move: touches_.move(e.source, e.position, time); break;
        case input_events::FingerAction::Up: touches_.up(e.source, e.position, time); break;
        case input_events::FingerAction::Cancel: touches_.cancel(e.source, time); break;
    }
}

void RawInput::applyEvent(const input_events::Focus& e) {
    if (e.focused) return;
    // Pads and virtual buttons are left as they are. A key still physically down reads as up until
    // another Key event presses it.
    keys_.releaseAll();
    mouseButtons_.releaseAll();
    touches_.cancelAll(frameTime_);
}

}  // namespace engine
