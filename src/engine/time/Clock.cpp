#include "engine/time/Clock.h"

#include <cmath>

namespace engine {
namespace {

std::int64_t toNanos(double seconds) { return static_cast<std::int64_t>(std::llround(seconds * 1e9)); }

// Never more than this many fixed steps in one frame: after a long stall the
// simulation slows down instead of spiralling.
constexpr int kMaxFixedStepsPerFrame = 8;

}  // namespace

void Clock::advance(double unscaledDeltaSeconds) {
    if (unscaledDeltaSeconds < 0) unscaledDeltaSeconds = 0;
    unscaledDelta_ = unscaledDeltaSeconds;
    delta_ = unscaledDeltaSeconds * timeScale_;
    unscaledNanos_ += toNanos(unscaledDelta_);
    std::int64_t scaledStep = toNanos(delta_);
    scaledNanos_ += scaledStep;
    fixedAccumulatorNanos_ += scaledStep;
    ++frames_;
}

int Clock::takeFixedSteps() {
    std::int64_t step = toNanos(fixedDelta_);
    int steps = 0;
    // A microsecond of slack: 0.02 s summed from 1/60 s deltas must not lose a step.
    while (fixedAccumulatorNanos_ + 1000 >= step && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulatorNanos_ -= step;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame && fixedAccumulatorNanos_ > step) fixedAccumulatorNanos_ = 0;
    return steps;
}

}  // namespace engine
