#include "engine/audio/DeviceClock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t kMinimumForFit = 8;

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

double DeviceClock::predictFrame(double seconds) const {
    const Callback& latest = window_.back();
    if (window_.size() < kMinimumForFit) return double(latest.frame) + (seconds - latest.seconds) * outputRate_;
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
    const double rate = variance > 0 ? covariance / variance : outputRate_;
    return f0 + meanF + (seconds - t0 - meanT) * rate;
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
