#pragma once
// A timeline of tweens and callbacks played as one tween.
//
// Invariant: `items_` stays sorted by start time (ties in insertion order),
// and the parts are moved in that order when the play head goes forward and
// in reverse order when it goes back. So when two parts animate the same
// value, the later part always has the last word going forward and the
// earlier one going back, and a part that reads its start value when it
// first plays reads what the parts before it left.
//
// Parts are owned by the manager like any tween but advanced only by their
// sequence; a part never plays on its own once it is in a sequence.
#include <functional>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(0) { settings.ease.ease = Ease::Linear; }

    bool isSequence() const override { return true; }

    // Places `part` (delay included) at `atTime`; the sequence grows to hold it.
    void insert(double atTime, TweenCore& part);
    void append(TweenCore& part);
    void prepend(TweenCore& part);
    // At the start of the part appended or prepended last.
    void join(TweenCore& part);
    void insertCallback(double atTime, std::function<void()> callback);
    void appendInterval(double seconds);
    void prependInterval(double seconds);

    std::vector<TweenCore*> parts() const;
    void resetPlayFlags() override;

private:
    struct Item {
        double start = 0;
        TweenCore* part = nullptr;  // null for a callback
        std::function<void()> callback;
    };

    bool applyAt(long loop, double loopTime, bool silent) override;
    void beginLoop() override;

    void insertItem(Item item);
    void shift(double seconds);
    // Moves the parts from the sequence time `from` to `to`.
    bool drive(double from, double to, bool silent);
    bool driveForward(double from, double to, bool silent, std::uint64_t epoch);
    bool driveBackward(double from, double to, bool silent, std::uint64_t epoch);
    static double partBegins(const Item& item) { return item.start + item.part->settings.delay; }
    static double partEnds(const Item& item) { return partBegins(item) + item.part->totalDuration(); }

    std::vector<Item> items_;
    double lastPlacedAt_ = 0;
    double playhead_ = 0;
    // At a loop's start nothing has fired yet: callbacks and parts at time 0
    // are due on the first move, including a move that stays at 0.
    bool fresh_ = true;
};

}  // namespace engine
