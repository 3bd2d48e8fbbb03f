// The music clock: the playback time the game reads each frame against the
// sample truly being heard then, and against the naive estimate (the last
// callback's frame plus the time since, at the nominal rate) in the same run.
//
// - musicClockOnSimulatedDevice: the truth is known. A simulated output
//   (tests/support/SimulatedAudioDevice.h) plays at a known pace with
//   callbacks jittered by +-2 ms around it and known latency; the frame
//   heard at any instant follows from its hardware clock, not from the
//   callbacks. Runs in virtual time (exact, repeatable) with a 60 fps main
//   loop whose frames are themselves jittered by +-1 ms; the device runs
//   five seconds before the song starts, as it does behind a game's menus.
// - musicClockOnSimulatedDeviceThread: the same device on a thread of its
//   own in real time, so the machine's scheduling adds to its jitter.
// - musicClockOnDevice: SDL's dummy driver (there is no sound card here).
//   Its truth can only be interpolated from the same callbacks the clock is
//   fitted to, so it shows the clock's smoothness, not its accuracy.
//
// Counters (milliseconds): error p50, p99, max; drift (mean error of the
// last ten seconds against the first ten); how far each frame-to-frame step
// strays from the frame's duration (p99, max); the same for the naive
// estimate (naive_*). TUNEFALL_CLOCK_SECONDS sets the song's length
// (default 180).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSamples.h"
#include "support/SimulatedAudioDevice.h"

namespace {

using namespace engine;
using tunefall::test::SimulatedAudioDevice;
using tunefall::test::SimulatedDeviceSpec;
using Steady = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60;

double steadySeconds() { return std::chrono::duration<double>(Steady::now().time_since_epoch()).count(); }

double songSeconds() {
    const char* text = std::getenv("TUNEFALL_CLOCK_SECONDS");
    const double value = text ? std::atof(text) : 0;
    return value > 0 ? value : 180.0;
}

// One frame's reading, in seconds of the song.
struct Read {
    double at;      // the instant of the frame, on the output's clock
    double played;  // the playback time the game read
    double naive;   // the naive estimate
    double truth;   // the sample heard then (NaN where unknown)
};

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

void report(benchmark::State& state, const std::vector<Read>& reads, const char* prefix,
            double Read::*estimate) {
    std::vector<double> errors, signedErrors, steps;
    for (std::size_t i = 1; i < reads.size(); ++i) {
        const Read& now = reads[i];
        const Read& before = reads[i - 1];
        if (now.played <= 0 || before.played <= 0 || std::isnan(now.truth)) continue;
        signedErrors.push_back(now.*estimate - now.truth);
        errors.push_back(std::abs(now.*estimate - now.truth));
        steps.push_back(std::abs((now.*estimate - before.*estimate) - (now.at - before.at)));
    }
    const std::size_t tenSeconds = std::min<std::size_t>(600, signedErrors.size() / 2);
    double firstMean = 0, lastMean = 0;
    for (std::size_t i = 0; i < tenSeconds; ++i) {
        firstMean += signedErrors[i];
        lastMean += signedErrors[signedErrors.size() - 1 - i];
    }
    const std::string p = prefix;
    state.counters[p + "err_p50_ms"] = percentile(errors, 0.5) * 1000;
    state.counters[p + "err_p99_ms"] = percentile(errors, 0.99) * 1000;
    state.counters[p + "err_max_ms"] = percentile(errors, 1.0) * 1000;
    state.counters[p + "drift_ms"] = tenSeconds ? (lastMean - firstMean) / double(tenSeconds) * 1000 : 0;
    state.counters[p + "step_p99_ms"] = percentile(steps, 0.99) * 1000;
    state.counters[p + "step_max_ms"] = percentile(steps, 1.0) * 1000;
}

void reportBoth(benchmark::State& state, const std::vector<Read>& reads) {
    report(state, reads, "", &Read::played);
    report(state, reads, "naive_", &Read::naive);
    state.counters["frames_read"] = double(reads.size());
}

// The naive estimate from the callbacks seen so far.
class NaiveClock {
public:
    NaiveClock(int rate, int latency) : rate_(rate), latency_(latency) {}
    void take(const std::vector<DeviceCallbackTime>& fresh) {
        if (!fresh.empty()) last_ = fresh.back();
    }
    double heardFrame(double at) const { return double(last_.frame) + (at - last_.seconds) * rate_ - latency_; }

private:
    int rate_;
    int latency_;
    DeviceCallbackTime last_{0, 0};
};

struct Song {
    AudioSystem::ChannelId channel;
    double startFrame;  // the mixer frame the song starts on
};

Song startSong(AudioSystem& audio, double length) {
    const int rate = audio.outputRate();
    auto samples = std::make_shared<const ClipSamples>(
        ClipSamples{2, rate, std::vector<std::int16_t>(std::size_t((length + 2) * rate) * 2, 0)});
    const AudioSystem::ChannelId channel = audio.createChannel();
    audio.setClip(channel, samples);
    const double startFrame = audio.dspTime() * rate;
    audio.play(channel);
    return {channel, startFrame};
}

struct Playthrough {
    std::vector<Read> reads;
    std::vector<DeviceCallbackTime> callbacks;
};

// Plays the song through a main loop; `nextFrame` waits for (or moves the
// time to) the next frame and returns its instant; `truthAt` gives the mixer
// frame heard at an instant, NaN when it cannot be known yet.
Playthrough playThrough(AudioSystem& audio, const Song& song, double length,
                        const std::function<double()>& nextFrame, const std::function<double(double)>& truthAt) {
    const int rate = audio.outputRate();
    NaiveClock naive(rate, audio.deviceLatencyFrames());
    Playthrough run;
    double last = nextFrame();
    while (true) {
        const double at = nextFrame();
        audio.advance(at - last);
        last = at;
        const auto& fresh = audio.callbacksSincePreviousFrame();
        naive.take(fresh);
        run.callbacks.insert(run.callbacks.end(), fresh.begin(), fresh.end());
        const double truth = truthAt(at);
        run.reads.push_back({at, audio.time(song.channel), (naive.heardFrame(at) - song.startFrame) / rate,
                             std::isnan(truth) ? truth : (truth - song.startFrame) / rate});
        if (run.reads.back().played >= length) break;
    }
    return run;
}

SimulatedDeviceSpec simulatedSpec() {
    SimulatedDeviceSpec spec;
    spec.paceRatio = 1.00005;  // a crystal 50 ppm fast
    spec.jitterSeconds = 0.002;
    return spec;
}

void musicClockOnSimulatedDevice(benchmark::State& state) {
    const double length = songSeconds();
    std::vector<Read> reads;
    for (auto _ : state) {
        const SimulatedDeviceSpec spec = simulatedSpec();
        auto owned = std::make_unique<SimulatedAudioDevice>(spec, SimulatedAudioDevice::Mode::Virtual);
        SimulatedAudioDevice& device = *owned;
        AudioSystem audio(std::move(owned));
        const double songStart = spec.startSeconds + 5.0;
        double t = spec.startSeconds - 0.5;
        for (; t < songStart; t += kFrameSeconds) {
            device.advanceTo(t);
            audio.advance(kFrameSeconds);
        }
        const Song song = startSong(audio, length);
        std::mt19937 random(11);
        std::uniform_real_distribution<double> frameJitter(-0.001, 0.001);
        double nominal = t - kFrameSeconds;
        reads = playThrough(
                    audio, song, length,
                    [&] {
                        nominal += kFrameSeconds;
                        const double at = nominal + frameJitter(random);
                        device.advanceTo(at);
                        return at;
                    },
                    [&](double at) { return device.trueHeardFrame(at); })
                    .reads;
        state.counters["underruns"] = device.underruns();
    }
    reportBoth(state, reads);
}
BENCHMARK(musicClockOnSimulatedDevice)->Iterations(1)->Unit(benchmark::kMillisecond);

void sleepUntil(double seconds) {
    std::this_thread::sleep_until(
        Steady::time_point(std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(seconds))));
}

void musicClockOnSimulatedDeviceThread(benchmark::State& state) {
    const double length = songSeconds();
    std::vector<Read> reads;
    for (auto _ : state) {
        SimulatedDeviceSpec spec = simulatedSpec();
        spec.startSeconds = 0.1;
        auto owned = std::make_unique<SimulatedAudioDevice>(spec, SimulatedAudioDevice::Mode::Thread);
        SimulatedAudioDevice& device = *owned;
        AudioSystem audio(std::move(owned));
        double t = steadySeconds();
        const double songStart = t + 5.0;
        while (t < songStart) {
            sleepUntil(t + kFrameSeconds);
            const double now = steadySeconds();
            audio.advance(now - t);
            t = now;
        }
        const Song song = startSong(audio, length);
        double nominal = t - kFrameSeconds;
        reads = playThrough(
                    audio, song, length,
                    [&] {
                        nominal += kFrameSeconds;
                        sleepUntil(nominal);
                        return steadySeconds();
                    },
                    [&](double at) { return device.trueHeardFrame(at); })
                    .reads;
        state.counters["underruns"] = device.underruns();
    }
    reportBoth(state, reads);
}
BENCHMARK(musicClockOnSimulatedDeviceThread)->Iterations(1)->Unit(benchmark::kSecond);

// The heard frame at `at`, interpolated between the callbacks around it.
double interpolatedHeardFrame(const std::vector<DeviceCallbackTime>& callbacks, double at, int latency) {
    auto after = std::lower_bound(callbacks.begin(), callbacks.end(), at,
                                  [](const DeviceCallbackTime& c, double t) { return c.seconds < t; });
    if (after == callbacks.begin() || after == callbacks.end()) return std::nan("");
    const auto& a = *(after - 1);
    const auto& b = *after;
    return double(a.frame) + (at - a.seconds) / (b.seconds - a.seconds) * double(b.frame - a.frame) - latency;
}

void musicClockOnDevice(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioSystem audio(false);
    if (!audio.hasDevice()) {
        state.SkipWithError("no audio device, not even SDL's dummy driver");
        return;
    }
    const double length = songSeconds();
    std::vector<Read> reads;
    for (auto _ : state) {
        const Song song = startSong(audio, length);
        double nominal = steadySeconds();
        Playthrough run = playThrough(
            audio, song, length,
            [&] {
                nominal += kFrameSeconds;
                sleepUntil(nominal);
                return steadySeconds();
            },
            [](double) { return std::nan(""); });
        // Only now are the callbacks after each read known.
        const int latency = audio.deviceLatencyFrames();
        for (Read& read : run.reads) {
            const double heard = interpolatedHeardFrame(run.callbacks, read.at, latency);
            read.truth = std::isnan(heard) ? heard : (heard - song.startFrame) / audio.outputRate();
        }
        reads = std::move(run.reads);
    }
    reportBoth(state, reads);
}
BENCHMARK(musicClockOnDevice)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
