#include "engine/audio/DeviceClock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t kMinimumForFit = 8;
constexpr std::size_t kProjectedCallbacks = 4;

}  // namespace

DeviceClock::DeviceClock(int outputRate, int bufferFrames, int latencyFrames)
    : outputRate_(outputRate), bufferFrames_(bufferFrames), latencyFrames_(latencyFrames) {
    window_.reserve(1024);
}

void DeviceClock::add(const Callback& callback) {
    window_.push_back(callback);
    const double oldest = callback.seconds - kWindowSeconds;
    const auto stale = std::find_if(window_.begin(), window_.end(), [oldest](const Callback& c) { return c.seconds >= oldest; });
    const auto keepFrom = std::min(stale, window_.end() - std::min<std::ptrdiff_t>(window_.size(), kMinimumForFit));
    window_.erase(window_.begin(), keepFrom);
}

double DeviceClock::rate() const {
    if (window_.size() < kMinimumForFit) return outputRate_;
    const double t0 = window_.front().seconds;
    const double f0 = double(window_.front().frame);
    double meanT = 0, meanF = 0;
    for (const Callback& c : window_) {
        meanT += c.seconds - t0;
        meanF += double(c.frame) - f0;
    }
    meanT /= double(window_.size());
    meanF /= double(window_.size());
    double covariance = 0, variance = 0;
    for (const Callback& c : window_) {
        const double dt = c.seconds - t0 - meanT;
        covariance += dt * (double(c.frame) - f0 - meanF);
        variance += dt * dt;
    }
    return variance > 0 ? covariance / variance : outputRate_;
}

// Projected from each of the latest callbacks at the fitted rate and
// averaged: a driver's sleeps make callback times a random walk, which the
// latest callbacks follow and a line through two seconds of them would not.
double DeviceClock::predictFrame(double seconds) const {
    const double framesPerSecond = rate();
    const std::size_t count = std::min(window_.size(), kProjectedCallbacks);
    double sum = 0;
    for (std::size_t i = window_.size() - count; i < window_.size(); ++i) {
        sum += double(window_[i].frame) + (seconds - window_[i].seconds) * framesPerSecond;
    }
    return sum / double(count);
}

std::int64_t DeviceClock::heardFrame(double nowSeconds) {
    if (window_.empty()) return lastHeard_;
    const std::int64_t rendered = window_.back().frame + bufferFrames_;
    const double predicted = predictFrame(nowSeconds) - latencyFrames_;
    const std::int64_t heard = std::clamp<std::int64_t>(std::llround(predicted), 0, std::max<std::int64_t>(0, rendered - latencyFrames_));
    lastHeard_ = std::max(lastHeard_, heard);
    return lastHeard_;
}

}  // namespace engine
