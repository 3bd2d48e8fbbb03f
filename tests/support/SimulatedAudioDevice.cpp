/*
 * Produces the callback schedule of a simulated driver and calls the renderer on it. Both modes
 * share callbackTime, which draws a time, and runCallback, which counts underruns and renders;
 * advanceTo paces them in Virtual mode and threadLoop in Thread mode. `next_` and
 * `spec_.startSeconds` tie callbacks to the hardware's frames, so both must move consistently.
 */
#include "support/SimulatedAudioDevice.h"

#include <algorithm>
#include <chrono>

namespace tunefall::test {
namespace {

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SimulatedAudioDevice::SimulatedAudioDevice(const SimulatedDeviceSpec& spec, Mode mode)
    : spec_(spec), mode_(mode), random_(spec.seed), jitter_(-spec.jitterSeconds, spec.jitterSeconds) {
    // In Thread mode the given start is an offset from now on the steady clock.
    if (mode_ == Mode::Thread) spec_.startSeconds += steadySeconds();
    // One second ahead of the hardware's start, leaving room for an early first callback.
    virtualNow_ = mode_ == Mode::Virtual ? spec_.startSeconds - 1.0 : 0;
    buffer_.resize(std::size_t(spec_.bufferFrames) * 2);
}

SimulatedAudioDevice::~SimulatedAudioDevice() { close(); }

double SimulatedAudioDevice::now() const { return mode_ == Mode::Virtual ? virtualNow_ : steadySeconds(); }

void SimulatedAudioDevice::start(Renderer& renderer) {
    renderer_ = &renderer;
    if (mode_ == Mode::Thread) thread_ = std::thread([this] { threadLoop(); });
}

void SimulatedAudioDevice::close() {
    stopping_ = true;
    // An unjoined std::thread would end the process when destroyed. The wait can last until the
    // next callback time, as the sleep is not interrupted.
    if (thread_.joinable()) thread_.join();
}

double SimulatedAudioDevice::callbackTime(std::int64_t index) {
    // With 480 frames at 48000 Hz and start 1.0, callback 3 is due at 1.03. Every call draws new
    // jitter, so ask once per callback.
    const double due = spec_.startSeconds + double(index) * spec_.bufferFrames / trueRate();
    lastCallback_ = std::max(lastCallback_, due + jitter_(random_));
    return lastCallback_;
}

void SimulatedAudioDevice::runCallback(double at) {
    // Uses `next_` before it is incremented. With the default spec, callback 0 is first heard at
    // 1.0 + 960/48000 = 1.02; rendering after that is an underrun.
    const double firstHeardAt = spec_.startSeconds + double(next_ * spec_.bufferFrames + spec_.latencyFrames) / trueRate();
    if (at > firstHeardAt) ++underruns_;
    ++next_;
    if (renderer_) renderer_->renderDevice(buffer_.data(), spec_.bufferFrames);
    if (spec_.capture) rendered_.insert(rendered_.end(), buffer_.begin(), buffer_.end());
}

void SimulatedAudioDevice::advanceTo(double seconds) {
    while (true) {
        // The next callback's time is drawn once and kept until it is due.
        if (pendingIndex_ != next_) {
            pendingAt_ = callbackTime(next_);
            pendingIndex_ = next_;
        }
        if (pendingAt_ > seconds) break;
        // Set before rendering, so now() gives the callback's own time to a renderer that asks.
        virtualNow_ = pendingAt_;
        runCallback(pendingAt_);
    }
    virtualNow_ = seconds;
}

void SimulatedAudioDevice::suspendFor(double seconds) {
    const double heardBefore = trueHeardFrame(virtualNow_);
    virtualNow_ += seconds;
    // Solves trueHeardFrame for the start that keeps the heard frame unchanged. At 48000 Hz with
    // latency 960, frame 4800 heard at 1.12 and a 2 s pause give 3.12 - 5760/48000 = 3.0.
    spec_.startSeconds = virtualNow_ - (heardBefore + spec_.latencyFrames) / trueRate();
    lastCallback_ = virtualNow_;
    // Discards the time drawn on the old schedule, so advanceTo draws it again.
    pendingIndex_ = -1;
}

void SimulatedAudioDevice::threadLoop() {
    while (!stopping_) {
        const double at = callbackTime(next_);
        const auto wake = std::chrono::steady_clock::time_point(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(at)));
        std::this_thread::sleep_until(wake);
        // close() may have been called during the sleep.
        if (stopping_) return;
        // Passes the real wake-up time, so lateness from the machine's scheduling counts towards
        // underruns.
        runCallback(steadySeconds());
    }
}

double SimulatedAudioDevice::trueHeardFrame(double seconds) const {
    return (seconds - spec_.startSeconds) * trueRate() - spec_.latencyFrames;
}

}  // namespace tunefall::test
