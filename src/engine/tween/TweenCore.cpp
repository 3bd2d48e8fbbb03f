/*
 * Moves one tween's play head and derives loop, loop time, shown value and callbacks from it.
 * advance() uses up the delay and calls moveTo(), which clamps the target, starts the tween up
 * once, finishes the loops it passes and then shows the final position through applyAt(). Each
 * move takes a new epoch, so an outer move interrupted by a callback sees that it is out of date
 * and returns.
 */
#include "engine/tween/TweenCore.h"

#include "engine/math/ClampedNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Negative and NaN durations also fail the comparison and become 0.
TweenCore::TweenCore(double duration) : duration_(duration > 0 ? duration : 0) {}

int TweenCore::finiteLoops() const { return settings.loops < 0 ? 0 : std::max(settings.loops, 1); }

double TweenCore::totalDuration() const {
    if (duration_ <= 0) return 0;
    if (settings.loops < 0) return std::numeric_limits<double>::infinity();
    return duration_ * finiteLoops();
}

double TweenCore::clampPosition(double position) const {
    if (position <= 0) return 0;
    const double total = totalDuration();
    if (position >= total - kTimeTolerance) return total;
    // Inner loop ends snap too: with duration 1, position 1.9999996 becomes 2, so the loop ends on
    // this frame.
    const double nearestLoopEnd = std::round(position / duration_) * duration_;
    if (nearestLoopEnd > 0 && std::abs(position - nearestLoopEnd) < kTimeTolerance) return nearestLoopEnd;
    return position;
}

void TweenCore::startupOnce() {
    // Startup happens once in the tween's life; rewind() does not clear the flag, so a restart
    // reuses the start value first read.
    if (startedUp_ || !settings.link.alive()) return;
    startedUp_ = true;
    startup();
}

void TweenCore::setDelay(double seconds) {
    settings.delay = std::max(0.0, seconds);
    if (!advanced_) delayLeft_ = settings.delay;
}

void TweenCore::setRelative(bool relative) {
    if (isSequence()) return;
    settings.relative = relative;
    if (!startedUp_) return;
    resolveEnds();
    if (settings.from && !advanced_) applyAt(0, 0, true);
}

void TweenCore::makeFrom() {
    if (isSequence()) return;
    settings.from = true;
    startupOnce();
    if (!startedUp_) return;
    resolveEnds();
    // The start value shows at once, not a frame late.
    if (!advanced_) applyAt(0, 0, true);
}

void TweenCore::advance(double seconds) {
    if (delayLeft_ > 0) {
        delayLeft_ -= seconds;
        if (delayLeft_ > kTimeTolerance) return;
        // Time beyond the delay is played at once: 0.1 s left and a 0.25 s frame move the head by
        // 0.15 s.
        seconds = std::max(0.0, -delayLeft_);
        delayLeft_ = 0;
    }
    advanced_ = true;
    moveTo(position_ + seconds, false);
}

void TweenCore::moveTo(double requested, bool silent) {
    const std::uint64_t epoch = ++epoch_;
    const double target = clampPosition(requested);
    startupOnce();
    if (!silent && !startFired_) {
        // Set before firing, so a callback that moves this tween does not fire onStart again.
        startFired_ = true;
        if (!fire(callbacks.onStart, epoch)) return;
    }
    if (target > position_ && !crossLoopEnds(target, silent, epoch)) return;

    position_ = target;
    const bool atEnd = target >= totalDuration();
    long loop = 0;
    // The end belongs to the last loop: duration 2 with 3 loops at 6 shows loop 2 at time 2, not
    // loop 3 at 0. Position 5 shows loop 2 at time 1.
    double loopTime = duration_;
    if (atEnd) {
        loop = duration_ > 0 ? finiteLoops() - 1 : 0;
        completedLoops_ = std::max(finiteLoops(), 1);
    } else {
        loop = clampedInt(std::floor(target / duration_), "Tween loop");
        // The division can round to just below a whole number; this moves on to the loop that has
        // in fact begun.
        if ((loop + 1) * duration_ <= target) ++loop;
        loopTime = std::max(0.0, target - loop * duration_);
        completedLoops_ = static_cast<int>(loop);
    }
    if (!applyAt(loop, loopTime, silent) || !stillCurrent(epoch)) return;
    if (!silent && !fire(callbacks.onUpdate, epoch)) return;
    if (!atEnd) {
        complete_ = false;
        return;
    }
    // A tween already complete does not fire its end callbacks again; moving it back before the
    // end clears the flag.
    if (complete_) return;
    complete_ = true;
    if (silent) return;
    if (!fire(callbacks.onStepComplete, epoch)) return;
    fire(callbacks.onComplete, epoch);
}

// Ends every loop the play head passes before `target`, except the last one
// (moveTo finishes that).
bool TweenCore::crossLoopEnds(double target, bool silent, std::uint64_t epoch) {
    const double total = totalDuration();
    // One long step ends several loops: with duration 1 and 5 loops, going from 0.5 to 3.2 ends
    // loops at 1, 2 and 3, each firing onStepComplete.
    for (long k = clampedInt(std::floor(position_ / duration_), "Tween loop") + 1L;; ++k) {
        const double loopEnd = k * duration_;
        if (loopEnd <= position_) continue;
        if (loopEnd > target || loopEnd >= total) return true;
        if (!applyAt(k - 1, duration_, silent) || !stillCurrent(epoch)) return false;
        // Position and count are updated before the callback, so it reads the state at the loop's
        // end.
        position_ = loopEnd;
        completedLoops_ = static_cast<int>(k);
        if (!silent && !fire(callbacks.onStepComplete, epoch)) return false;
        if (settings.loopType != LoopType::Yoyo) beginLoop();
    }
}

float TweenCore::loopProgress(long loop, double loopTime) const {
    // A zero-length tween has progress 1, showing its end value without dividing by zero.
    float t = duration_ > 0 ? static_cast<float>(loopTime / duration_) : 1.0f;
    if (settings.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    return t;
}

bool TweenCore::applyAt(long loop, double loopTime, bool /*silent*/) {
    if (!settings.link.alive()) return true;
    const float eased = settings.ease.evaluate(loopProgress(loop, loopTime));
    const int increments = settings.loopType == LoopType::Incremental ? static_cast<int>(loop) : 0;
    applyProgress(eased, increments);
    return true;
}

bool TweenCore::fire(const std::function<void()>& callback, std::uint64_t epoch) {
    if (callback) {
        const std::function<void()> call = callback;
        call();
    }
    return stillCurrent(epoch);
}

void TweenCore::resetPlayFlags() { startFired_ = false; }

void TweenCore::rewind() {
    moveTo(0, true);
    delayLeft_ = settings.delay;
    completedLoops_ = 0;
    // A zero-length tween counts as complete even at 0, so the count and flag set by moveTo() are
    // cleared here.
    complete_ = false;
    playing_ = false;
    resetPlayFlags();
}

void TweenCore::restart(bool includeDelay) {
    rewind();
    if (!includeDelay) delayLeft_ = 0;
    playing_ = true;
}

void TweenCore::complete() {
    if (complete_ || killed_) return;
    delayLeft_ = 0;
    // A zero-length endless tween has a total of 0 and can take the ordinary path.
    if (settings.loops >= 0 || duration_ <= 0) {
        moveTo(totalDuration(), false);
        return;
    }
    // Endless: the loop under way is the last one.
    const std::uint64_t epoch = ++epoch_;
    startupOnce();
    const long loop = completedLoops_;
    if (!applyAt(loop, duration_, false) || !stillCurrent(epoch)) return;
    // With 3 loops done and duration 2, the head lands on 8 and the count becomes 4.
    position_ = (loop + 1) * duration_;
    completedLoops_ = static_cast<int>(loop + 1);
    complete_ = true;
    if (!fire(callbacks.onStepComplete, epoch)) return;
    fire(callbacks.onComplete, epoch);
}

void TweenCore::goTo(double position, bool andPlay) {
    delayLeft_ = 0;
    moveTo(position, true);
    // Without `andPlay` the playing flag keeps its value, so a running tween runs on from the new
    // position.
    if (andPlay) playing_ = true;
}

}  // namespace engine
