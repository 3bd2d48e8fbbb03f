#pragma once
// The state of every input device for the current frame, built by applying
// queued events in order: keys, typed text, mouse, touches, game pads and the
// virtual input of on-screen controls. Invariant: it only changes between
// beginFrame() and endFrame(), so everything read during a frame is the same
// for every reader. undoes() tells which event has to wait for the next frame
// because it would take back a change made in this one.
#include <map>
#include <string>
#include <string_view>

#include "engine/input/InputEvent.h"
#include "engine/input/PressLatch.h"
#include "engine/input/TouchTracker.h"

namespace engine {

class RawInput {
public:
    struct Pad {
        PressLatch<std::string> buttons;
        std::map<std::string, float, std::less<>> axes;
    };

    // `frameTime`: when this frame began (Time::unscaledTime's clock), the
    // time of the unstamped pointer events it latches.
    void beginFrame(double frameTime = 0);
    bool undoes(const InputEvent& event) const;
    void apply(const InputEvent& event);
    void endFrame();

    const PressLatch<KeyCode>& keys() const { return keys_; }
    const PressLatch<int>& mouseButtons() const { return mouseButtons_; }
    Vec2 mousePosition() const { return mousePosition_; }
    Vec2 mouseScrollDelta() const { return mouseScroll_; }
    const std::string& text() const { return text_; }
    std::span<const Touch> touches() const { return touches_.touches(); }
    const std::map<int, Pad>& pads() const { return pads_; }
    // Whether any pad holds the button of that name.
    bool padButtonHeld(std::string_view name) const;
    // The value of the axis on the pad that pushes it furthest; 0 without pads.
    float padAxis(std::string_view name) const;
    const PressLatch<std::string>& virtualButtons() const { return virtualButtons_; }
    const std::map<std::string, float, std::less<>>& virtualAxes() const { return virtualAxes_; }

private:
    bool undoesEvent(const input_events::Key& e) const { return keys_.undoes(e.key, e.down); }
    bool undoesEvent(const input_events::MouseButton& e) const { return mouseButtons_.undoes(e.button, e.down); }
    bool undoesEvent(const input_events::Finger& e) const;
    bool undoesEvent(const input_events::PadButton& e) const;
    bool undoesEvent(const input_events::PadRemoved& e) const;
    bool undoesEvent(const input_events::VirtualButton& e) const {
        return virtualButtons_.undoes(e.name, e.down);
    }
    bool undoesEvent(const input_events::Focus& e) const;
    template <class Other>
    bool undoesEvent(const Other&) const {
        return false;
    }

    void applyEvent(const input_events::Key& e) { keys_.set(e.key, e.down); }
    void applyEvent(const input_events::Text& e) { text_ += e.utf8; }
    void applyEvent(const input_events::MouseMove& e);
    void applyEvent(const input_events::MouseWheel& e) { mouseScroll_ += e.delta; }
    void applyEvent(const input_events::MouseButton& e);
    void applyEvent(const input_events::Finger& e);
    void applyEvent(const input_events::PadButton& e) { pads_[e.pad].buttons.set(e.name, e.down); }
    void applyEvent(const input_events::PadAxis& e) { pads_[e.pad].axes[e.name] = e.value; }
    void applyEvent(const input_events::PadRemoved& e) { pads_.erase(e.pad); }
    void applyEvent(const input_events::VirtualButton& e) { virtualButtons_.set(e.name, e.down); }
    void applyEvent(const input_events::VirtualAxis& e) { virtualAxes_[e.name] = e.value; }
    void applyEvent(const input_events::Focus& e);

    // An event's time, or the frame's for an unstamped one.
    double timeOf(double eventTime) const;

    double frameTime_ = 0;
    PressLatch<KeyCode> keys_;
    PressLatch<int> mouseButtons_;
    Vec2 mousePosition_;
    Vec2 mouseScroll_;
    std::string text_;
    TouchTracker touches_;
    std::map<int, Pad> pads_;
    PressLatch<std::string> virtualButtons_;
    std::map<std::string, float, std::less<>> virtualAxes_;
};

}  // namespace engine
