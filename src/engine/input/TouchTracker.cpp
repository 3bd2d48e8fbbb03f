/*
 * Turns press, move, release and cancel events into the frame's list of touches. A frame runs
 * beginFrame, then the events, then endFrame, which copies the working records to the published
 * list. The queries for live and newly begun touches read the working records instead, so they
 * already answer while events are still arriving.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>
#include <utility>

namespace engine {

void TouchTracker::beginFrame() {
    // The erase comes first, so an ended touch is removed rather than reset to Stationary, and its
    // finger id is free for this frame's presses.
    std::erase_if(tracked_, [](const Tracked& t) { return !t.live; });
    for (Tracked& t : tracked_) {
        t.frameStart = t.touch.position;
        t.touch.phase = TouchPhase::Stationary;
    }
}

void TouchTracker::down(const TouchSource& source, Vec2 position, double time) {
    // A second press of a live source counts as a move, which keeps one live record per source.
    // After a release in the same frame the source is no longer live, so a new press adds a second
    // record with another id.
    if (liveTouch(source)) return move(source, position, time);
    Touch touch{freeFingerId(), position, {}, TouchPhase::Began, time};
    tracked_.push_back(Tracked{source, true, position, touch});
}

// A touch that began this frame keeps the time of its press.
void TouchTracker::move(const TouchSource& source, Vec2 position, double time) {
    Tracked* t = liveTouch(source);
    if (!t) return;
    t->touch.position = position;
    if (t->touch.phase != TouchPhase::Began) t->touch.time = time;
}

void TouchTracker::up(const TouchSource& source, Vec2 position, double time) {
    Tracked* t = liveTouch(source);
    if (!t) return;
    t->touch.position = position;
    t->touch.phase = TouchPhase::Ended;
    t->touch.time = time;
    t->live = false;
}

void TouchTracker::cancel(const TouchSource& source, double time) {
    Tracked* t = liveTouch(source);
    if (!t) return;
    t->touch.phase = TouchPhase::Canceled;
    t->touch.time = time;
    t->live = false;
}

void TouchTracker::cancelAll(double time) {
    for (Tracked& t : tracked_) {
        if (!t.live) continue;
        t.touch.phase = TouchPhase::Canceled;
        t.touch.time = time;
        t.live = false;
    }
}

void TouchTracker::endFrame() {
    published_.clear();
    for (Tracked& t : tracked_) {
        // Measured from the frame's start, not from the last event: a move from 10 to 14 and back
        // to 10 gives a delta of 0 and stays Stationary. Began, Ended and Canceled are not
        // replaced by Moved.
        t.touch.deltaPosition = t.touch.position - t.frameStart;
        if (t.touch.phase == TouchPhase::Stationary && t.touch.position != t.frameStart) {
            t.touch.phase = TouchPhase::Moved;
        }
        published_.push_back(t.touch);
    }
}

bool TouchTracker::beganThisFrame(const TouchSource& source) const {
    const Tracked* t = liveTouch(source);
    return t && t->touch.phase == TouchPhase::Began;
}

bool TouchTracker::anyBeganThisFrame() const {
    return std::any_of(tracked_.begin(), tracked_.end(),
                       [](const Tracked& t) { return t.live && t.touch.phase == TouchPhase::Began; });
}

bool TouchTracker::isLive(const TouchSource& source) const { return liveTouch(source) != nullptr; }

TouchTracker::Tracked* TouchTracker::liveTouch(const TouchSource& source) {
    return const_cast<Tracked*>(std::as_const(*this).liveTouch(source));
}

const TouchTracker::Tracked* TouchTracker::liveTouch(const TouchSource& source) const {
    for (const Tracked& t : tracked_) {
        if (t.live && t.source == source) return &t;
    }
    return nullptr;
}

int TouchTracker::freeFingerId() const {
    for (int id = 0;; ++id) {
        // Ended records still hold their ids here. With 0 and 2 taken the result is 1.
        bool taken = std::any_of(tracked_.begin(), tracked_.end(),
                                 [id](const Tracked& t) { return t.touch.fingerId == id; });
        if (!taken) return id;
    }
}

}  // namespace engine
