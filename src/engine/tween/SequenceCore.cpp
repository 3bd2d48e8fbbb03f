/*
 * Plays a timeline by moving its parts and firing its callbacks as one play head sweeps over them.
 * Building calls end in insertItem() or shift(), which set item times and the loop length. During
 * play, TweenCore::moveTo() calls applyAt(), which turns loop time into sequence time, and drive()
 * walks the items between the old and new head. The walk stops early if a callback killed or moved
 * the sequence.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace engine {

void SequenceCore::insertItem(Item item) {
    // upper_bound places the item behind equal starts: a new start of 1 among 0, 1, 1, 2 lands
    // just before the 2.
    auto after = std::upper_bound(items_.begin(), items_.end(), item.start,
                                  [](double start, const Item& other) { return start < other.start; });
    const double ends = item.part ? partEnds(item) : item.start;
    items_.insert(after, std::move(item));
    setLoopDuration(std::max(loopDuration(), ends));
}

void SequenceCore::insert(double atTime, TweenCore& part) {
    part.parent = this;
    insertItem({std::max(0.0, atTime), &part, {}});
}

void SequenceCore::append(TweenCore& part) {
    // The length is read before insert() grows it. With length 2, a part with delay 0.5 and
    // duration 1 is placed at 2, begins at 2.5 and makes the length 3.5.
    lastPlacedAt_ = loopDuration();
    insert(lastPlacedAt_, part);
}

void SequenceCore::prepend(TweenCore& part) {
    // Room is made first, delay included; lastPlacedAt_ is set afterwards because shift() moves it
    // too.
    shift(part.settings.delay + part.totalDuration());
    lastPlacedAt_ = 0;
    insert(0, part);
}

void SequenceCore::join(TweenCore& part) { insert(lastPlacedAt_, part); }

void SequenceCore::insertCallback(double atTime, std::function<void()> callback) {
    insertItem({std::max(0.0, atTime), nullptr, std::move(callback)});
}

void SequenceCore::appendInterval(double seconds) { setLoopDuration(loopDuration() + std::max(0.0, seconds)); }

void SequenceCore::prependInterval(double seconds) { shift(std::max(0.0, seconds)); }

void SequenceCore::shift(double seconds) {
    for (Item& item : items_) item.start += seconds;
    lastPlacedAt_ += seconds;
    setLoopDuration(loopDuration() + seconds);
}

std::vector<TweenCore*> SequenceCore::parts() const {
    std::vector<TweenCore*> found;
    for (const Item& item : items_) {
        if (item.part) found.push_back(item.part);
    }
    return found;
}

bool SequenceCore::applyAt(long loop, double loopTime, bool silent) {
    const double length = loopDuration();
    const bool backwards = settings.loopType == LoopType::Yoyo && loop % 2 == 1;
    double time = backwards ? length - loopTime : loopTime;
    // Linear keeps the time in double precision: parts placed at a time
    // start exactly there.
    if (settings.ease.ease != Ease::Linear) {
        // loopProgress() already reverses odd yoyo loops, so `backwards` is not applied again
        // here. Eases that overshoot are held within 0..length.
        const float eased = settings.ease.evaluate(loopProgress(loop, loopTime));
        time = eased >= 1 ? length : (eased <= 0 ? 0 : eased * length);
    }
    return drive(playhead_, time, silent);
}

// A new Restart loop: the parts go back to their start without firing.
void SequenceCore::beginLoop() {
    drive(playhead_, 0, true);
    // Set after drive(), which clears it.
    fresh_ = true;
}

void SequenceCore::resetPlayFlags() {
    TweenCore::resetPlayFlags();
    fresh_ = true;
    for (const Item& item : items_) {
        if (item.part) item.part->resetPlayFlags();
    }
}

bool SequenceCore::drive(double from, double to, bool silent) {
    const std::uint64_t epoch = this->epoch();
    const bool finished = to >= from ? driveForward(from, to, silent, epoch) : driveBackward(from, to, silent, epoch);
    if (!finished) return false;
    playhead_ = to;
    fresh_ = false;
    return true;
}

bool SequenceCore::driveForward(double from, double to, bool silent, std::uint64_t epoch) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if (!item.part) {
            // The open lower bound stops a double firing: a callback at 1 fires on the move 0 to
            // 1, not on 1 to 2.
            const bool reached = fresh_ ? from <= item.start : from < item.start;
            if (!silent && reached && item.start <= to && !fire(item.callback, epoch)) return false;
            continue;
        }
        const double begins = partBegins(item);
        const double ends = partEnds(item);
        // A part at 1..2 is due on a move from 1.5 to 3, and the clamp below finishes it at 1; on
        // a move from 3 to 4 it is skipped.
        const bool due = begins <= to && (ends > from || (fresh_ && ends >= from));
        if (!due) continue;
        TweenCore& part = *item.part;
        part.moveTo(std::clamp(to - begins, 0.0, part.totalDuration()), silent);
        if (!stillCurrent(epoch)) return false;
    }
    return true;
}

bool SequenceCore::driveBackward(double from, double to, bool silent, std::uint64_t epoch) {
    for (std::size_t i = items_.size(); i-- > 0;) {
        const Item& item = items_[i];
        if (!item.part) {
            if (!silent && to <= item.start && item.start < from && !fire(item.callback, epoch)) return false;
            continue;
        }
        const double begins = partBegins(item);
        const double ends = partEnds(item);
        // Parts not yet begun at `from`, or already over before `to`, keep their value. Going from
        // 3 to 0, a part at 1..2 is clamped to 0 and shows its start.
        if (begins >= from || ends < to) continue;
        TweenCore& part = *item.part;
        part.moveTo(std::clamp(to - begins, 0.0, part.totalDuration()), silent);
        if (!stillCurrent(epoch)) return false;
    }
    return true;
}

}  // namespace engine
