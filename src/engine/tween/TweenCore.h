#pragma once
// One tween as the manager owns it: its options and its play head.
//
// Invariant: the value a tween shows is a pure function of its play head.
// The play head moves only in moveTo(), which writes the value for the new
// position and fires the callbacks crossed on the way; so sequences can move
// their parts back and forth and goTo() lands exactly where asked.
//
// A callback may kill, restart or move the tween that fired it (or any
// other). Every position change bumps `epoch_`; after each callback the
// running move checks the epoch and the kill flag and stops if either changed,
// leaving the state the callback made.
//
// A tween ends when: it completes with autoKill set; it is killed (by its
// handle, by target or id, or by the manager); the object it is linked to is
// destroyed; the sequence that holds it ends.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenLink.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class SequenceCore;

struct TweenCallbacks {
    std::function<void()> onStart;         // first advance after any delay
    std::function<void()> onUpdate;        // every move of the play head
    std::function<void()> onStepComplete;  // each loop finished
    std::function<void()> onComplete;      // the last loop finished
    std::function<void()> onKill;          // removed from the manager
};

struct TweenSettings {
    double delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    EaseCurve ease;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    bool from = false;
    TweenId id;
    TweenTarget target;
    TweenLink link;
};

class TweenCore {
public:
    // Time differences below this (a microsecond) are rounding, not time:
    // sixty 1/60 s frames make exactly one second.
    static constexpr double kTimeTolerance = 1e-6;

    explicit TweenCore(double duration);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    virtual bool isSequence() const { return false; }

    TweenSettings settings;
    TweenCallbacks callbacks;

    // One loop, in seconds.
    double loopDuration() const { return duration_; }
    // All loops, delay excluded; infinite when endless.
    double totalDuration() const;
    // The play head: seconds played since the delay ended, all loops.
    double position() const { return position_; }
    int completedLoops() const { return completedLoops_; }
    bool isComplete() const { return complete_; }
    bool isPlaying() const { return playing_ && !complete_; }
    bool hasAdvanced() const { return advanced_; }
    bool isKilled() const { return killed_; }

    void setPlaying(bool playing) { playing_ = playing; }
    void setDelay(double seconds);
    // Relative and from change where the tween goes; applied at once if it
    // has already read its start value.
    void setRelative(bool relative);
    void makeFrom();

    // The frame step: the delay is used up first, then the play head moves.
    void advance(double seconds);
    // Moves the play head to `position` (clamped to the tween), firing the
    // callbacks crossed on the way unless `silent`.
    void moveTo(double position, bool silent);

    void rewind();
    void restart(bool includeDelay);
    // Forgets that callbacks fired, so a rewound tween fires them again.
    virtual void resetPlayFlags();
    void complete();
    void goTo(double position, bool andPlay);

    // Identity in the manager.
    SequenceCore* parent = nullptr;
    std::uint32_t slot = 0;
    std::uint64_t serial = 0;
    std::uint64_t createdFrame = 0;
    void markKilled() { killed_ = true; }

protected:
    void setLoopDuration(double seconds) { duration_ = seconds; }
    // Reads the start value, the first time the tween plays.
    virtual void startup() {}
    // Recomputes start and end after relative or from changed.
    virtual void resolveEnds() {}
    // Writes the value for an eased progress of one loop; `increments` is the
    // number of whole changes an incremental loop adds.
    virtual void applyProgress(float /*eased*/, int /*increments*/) {}
    // Shows loop `loop` at `loopTime`. False when a callback fired inside
    // (sequences) ended or moved this tween.
    virtual bool applyAt(long loop, double loopTime, bool silent);
    // Called when a Restart or Incremental loop begins.
    virtual void beginLoop() {}

    // Fires `callback` (a copy, so it may replace itself); false when the
    // tween was killed or moved meanwhile.
    bool fire(const std::function<void()>& callback, std::uint64_t epoch);
    bool stillCurrent(std::uint64_t epoch) const { return !killed_ && epoch_ == epoch; }
    std::uint64_t epoch() const { return epoch_; }
    // The loop-local progress 0..1, reversed on the way back of a yoyo.
    float loopProgress(long loop, double loopTime) const;

private:
    double clampPosition(double position) const;
    bool crossLoopEnds(double target, bool silent, std::uint64_t epoch);
    void startupOnce();
    // Loops to play, at least one; 0 when endless.
    int finiteLoops() const;

    double duration_;
    double position_ = 0;
    double delayLeft_ = 0;
    int completedLoops_ = 0;
    std::uint64_t epoch_ = 0;
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
    bool startedUp_ = false;
    bool startFired_ = false;
    bool advanced_ = false;
};

}  // namespace engine
