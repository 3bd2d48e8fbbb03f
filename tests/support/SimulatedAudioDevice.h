#pragma once
// An audio output whose timing is known, as the truth the music clock is
// measured against. Its hardware plays mixer frames at exactly `trueRate`
// from `startSeconds` on, so the frame heard at any instant t is
//   (t - startSeconds) * trueRate - latencyFrames,
// whatever its callbacks do. Callback k, which renders frames k*B..k*B+B-1,
// comes at startSeconds + k*B/trueRate plus a jitter drawn uniformly from
// [-jitter, +jitter] (never before the previous one): a driver that wakes a
// little early or late but never loses the hardware's pace.
//
// Two ways to run:
// - Virtual: no thread; time moves only in advanceTo(t), which makes every
//   callback due by t in order, so runs are exact and repeatable and three
//   minutes take a fraction of a second.
// - Thread: a thread of its own calls back at those times on the steady
//   clock, as a driver does; the machine's own scheduling adds to the jitter.
//   A callback later than the moment its first frame is heard is an underrun
//   (counted; the truth above no longer holds for it).
#include <atomic>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace tunefall::test {

struct SimulatedDeviceSpec {
    int nominalRate = 48000;
    // The hardware's true pace against the nominal rate (1.0001: 100 ppm fast).
    double paceRatio = 1.0;
    int bufferFrames = 480;
    int latencyFrames = 960;
    double jitterSeconds = 0.002;
    std::uint32_t seed = 1;
    double startSeconds = 1.0;
    // Keep every frame rendered (see rendered()).
    bool capture = false;
};

class SimulatedAudioDevice final : public engine::AudioOutput {
public:
    enum class Mode { Virtual, Thread };

    SimulatedAudioDevice(const SimulatedDeviceSpec& spec, Mode mode);
    ~SimulatedAudioDevice() override;

    int rate() const override { return spec_.nominalRate; }
    int bufferFrames() const override { return spec_.bufferFrames; }
    int latencyFrames() const override { return spec_.latencyFrames; }
    double now() const override;
    void start(Renderer& renderer) override;
    void close() override;

    // Virtual mode: makes every callback due by `seconds`, then sets the clock there.
    void advanceTo(double seconds);
    // Virtual mode: the device is suspended (its hardware stops with it) for
    // this long from now; then it goes on from the frame it stopped at.
    void suspendFor(double seconds);
    // The mixer frame heard at `seconds` (fractional); negative before the start.
    double trueHeardFrame(double seconds) const;
    double trueRate() const { return spec_.nominalRate * spec_.paceRatio; }
    int underruns() const { return underruns_.load(); }
    // Interleaved stereo of every callback so far, mixer frame 0 first (with
    // `capture`; read it from the device's thread or once it is closed).
    const std::vector<float>& rendered() const { return rendered_; }
    std::int64_t callbacks() const { return next_; }

private:
    double callbackTime(std::int64_t index);
    void runCallback(double at);
    void threadLoop();

    SimulatedDeviceSpec spec_;
    Mode mode_;
    std::mt19937 random_;
    std::uniform_real_distribution<double> jitter_;
    double virtualNow_ = 0;
    double lastCallback_ = 0;
    std::int64_t next_ = 0;  // callbacks made
    std::int64_t pendingIndex_ = -1;  // the next callback, its time drawn
    double pendingAt_ = 0;
    Renderer* renderer_ = nullptr;
    std::atomic<bool> stopping_{false};
    std::atomic<int> underruns_{0};
    std::thread thread_;
    std::vector<float> buffer_;
    std::vector<float> rendered_;
};

}  // namespace tunefall::test
