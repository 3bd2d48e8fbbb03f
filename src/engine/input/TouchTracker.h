#pragma once
// The touches of the current frame, from fingers and the mouse's left button.
// Invariants: a live source maps to exactly one touch; a finger id stays the
// same for the whole touch and is the smallest id no other touch of the frame
// holds, so ids stay small and are reused once a touch is gone. An Ended or
// Canceled touch is kept, with its id, for exactly one frame so that every
// reader sees how it ended.
#include <span>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"

namespace engine {

class TouchTracker {
public:
    // Drops the touches that ended last frame and marks the others Stationary
    // until this frame's events say otherwise.
    void beginFrame();
    // `time`: when the event happened (see Touch::time).
    void down(const TouchSource& source, Vec2 position, double time);
    void move(const TouchSource& source, Vec2 position, double time);
    void up(const TouchSource& source, Vec2 position, double time);
    void cancel(const TouchSource& source, double time);
    void cancelAll(double time);
    // Sets Moved or Stationary and the frame's deltas, then publishes the touches.
    void endFrame();

    bool beganThisFrame(const TouchSource& source) const;
    bool anyBeganThisFrame() const;
    bool isLive(const TouchSource& source) const;
    std::span<const Touch> touches() const { return published_; }

private:
    struct Tracked {
        TouchSource source;
        bool live = true;
        Vec2 frameStart;
        Touch touch;
    };
    Tracked* liveTouch(const TouchSource& source);
    const Tracked* liveTouch(const TouchSource& source) const;
    int freeFingerId() const;

    std::vector<Tracked> tracked_;
    std::vector<Touch> published_;
};

}  // namespace engine
