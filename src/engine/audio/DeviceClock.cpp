/*
 * Fits a line from callback times to mixer frames and reads the heard frame off it. add() measures
 * each callback against the line fitted so far, before that callback joins it, and restarts the
 * line when they disagree too much. heardFrame() evaluates the line, takes off the latency and
 * clamps the result. The sums must always describe exactly the callbacks in the window, relative
 * to reference_, so the two change together.
 */
#include "engine/audio/DeviceClock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t kMinimumForFit = 8;
// Below this many callbacks a fitted rate within a fraction of the rate
// known so far is taken as that rate: a short line's slope is noisy, its
// position much less so.
constexpr double kMinimumForRate = 200;
constexpr double kSameRate = 0.002;
constexpr double kJumpBuffers = 3;
constexpr double kShiftSeconds = 0.001;
constexpr int kShiftCallbacks = 50;
constexpr std::size_t kKeptAfterShift = 16;
// Callbacks to average the residual over, and after how many drops the
// sums are rebuilt from the window (rounding never accumulates).
constexpr double kResidualCallbacks = 50;
constexpr int kResumEvery = 512;

}  // namespace

// A sign of -1 takes a point out again, so the window slides without a new pass over all its
// callbacks.
void DeviceClock::Sums::add(double dt, double df, double sign) {
    n += sign;
    t += sign * dt;
    f += sign * df;
    tt += sign * dt * dt;
    tf += sign * dt * df;
}

DeviceClock::DeviceClock(int outputRate, int bufferFrames, int latencyFrames)
    : outputRate_(outputRate), bufferFrames_(bufferFrames), latencyFrames_(latencyFrames), knownRate_(outputRate) {}

void DeviceClock::include(const Callback& callback, double sign) {
    sums_.add(callback.seconds - reference_.seconds, double(callback.frame - reference_.frame), sign);
}

// Moving the reference to the oldest callback also keeps the differences small, so their squares
// lose little precision.
void DeviceClock::resum() {
    sums_ = {};
    if (!window_.empty()) reference_ = window_.front();
    for (const Callback& callback : window_) include(callback, 1);
    dropsSinceResum_ = 0;
}

void DeviceClock::restartFrom(std::size_t keep) {
    while (window_.size() > keep) window_.pop_front();
    recentResidual_ = 0;
    shiftedFor_ = 0;
    lateFrames_ = 0;
    resum();
}

double DeviceClock::fittedRate() const {
    // Callbacks at 0, 1 and 2 s with frames 0, 100 and 200 give t = 3, f = 300, tt = 5, tf = 500,
    // so the slope is (500 - 300) / (5 - 3) = 100. With no spread in time there is no slope, and
    // the known rate stands in.
    const double variance = sums_.tt - sums_.t * sums_.t / sums_.n;
    return variance > 0 ? (sums_.tf - sums_.t * sums_.f / sums_.n) / variance : knownRate_;
}

double DeviceClock::rate() const {
    if (sums_.n < double(kMinimumForFit)) return knownRate_;
    const double fitted = fittedRate();
    // With 48000 known, a short fit of 48050 is about 0.001 off and gives 48000; one of 50000 is
    // about 0.04 off and is used as fitted.
    if (sums_.n < kMinimumForRate && std::abs(fitted / knownRate_ - 1) < kSameRate) return knownRate_;
    return fitted;
}

double DeviceClock::lineFrame(double seconds) const {
    if (sums_.n <= 0) return 0;
    const double meanT = sums_.t / sums_.n;
    const double meanF = sums_.f / sums_.n;
    // The line passes through the mean point, so its position comes from the callbacks even when
    // the slope is the known rate.
    return double(reference_.frame) + meanF + (seconds - reference_.seconds - meanT) * rate();
}

// A late callback renders a frame behind the line: its residual is negative.
void DeviceClock::followResidual(double residual) {
    recentResidual_ += (residual - recentResidual_) / kResidualCallbacks;
    shiftedFor_ = std::abs(recentResidual_) > kShiftSeconds * outputRate_ ? shiftedFor_ + 1 : 0;
    // Rises at once to a new lateness, then fades by a fiftieth per callback.
    lateFrames_ = std::max(lateFrames_ * (1 - 1 / kResidualCallbacks), -residual);
}

void DeviceClock::add(const Callback& callback) {
    if (window_.size() >= kMinimumForFit) {
        const double residual = double(callback.frame) - lineFrame(callback.seconds);
        if (std::abs(residual) > kJumpBuffers * bufferFrames_) {
            restartFrom(0);
        } else {
            followResidual(residual);
            // The callbacks kept all fall within the run that counted as shifted, so the new line
            // starts from the new position.
            if (shiftedFor_ >= kShiftCallbacks) restartFrom(kKeptAfterShift);
        }
    }
    if (window_.empty()) reference_ = callback;
    window_.push_back(callback);
    include(callback, 1);
    if (sums_.n >= kMinimumForRate) knownRate_ = fittedRate();
    const double oldest = callback.seconds - kWindowSeconds;
    while (window_.size() > kMinimumForFit && window_.front().seconds < oldest) {
        include(window_.front(), -1);
        window_.pop_front();
        // Runs after the pop, so the dropped callback is not summed again.
        if (++dropsSinceResum_ >= kResumEvery) resum();
    }
}

std::int64_t DeviceClock::heardFrame(double nowSeconds) {
    if (window_.empty()) return lastHeard_;
    const double predicted = sums_.n >= double(kMinimumForFit)
                                 ? lineFrame(nowSeconds)
                                 : double(window_.back().frame) + (nowSeconds - window_.back().seconds) * knownRate_;
    const std::int64_t rendered = window_.back().frame + bufferFrames_;
    // With a last callback at frame 10000, buffers of 512, a latency of 1024 and 100 frames of
    // lateness, the limit is 10512 - 1024 + 100 = 9588.
    const std::int64_t limit = rendered - latencyFrames_ + std::llround(std::min<double>(lateFrames_, bufferFrames_));
    const std::int64_t heard =
        std::clamp<std::int64_t>(std::llround(predicted) - latencyFrames_, 0, std::max<std::int64_t>(0, limit));
    lastHeard_ = std::max(lastHeard_, heard);
    return lastHeard_;
}

}  // namespace engine
