// The music clock on a real device thread. A song plays on SDL's dummy
// driver (there is no sound card here) while a 60 fps main loop reads its
// playback time each frame, as the rhythm game does. Afterwards each read is
// compared with the sample position the device had truly reached then: the
// device's consumed frames, interpolated between the callbacks around the
// read, less the output latency. Reports the error (p50, p99, max), the drift
// (mean error of the last ten seconds against the first ten), how far each
// frame-to-frame step strays from the frame's duration, and the device's
// true pace against its nominal rate.
// TUNEFALL_CLOCK_SECONDS sets the length (default 180).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSamples.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point t) { return std::chrono::duration<double>(t.time_since_epoch()).count(); }

double clockSeconds() {
    const char* text = std::getenv("TUNEFALL_CLOCK_SECONDS");
    const double value = text ? std::atof(text) : 0;
    return value > 0 ? value : 180.0;
}

struct Read {
    double at;      // steady clock, just before the frame's advance
    double played;  // playback time the game read, seconds
};

// The heard frame at `at`, between the callbacks around it.
double trueHeardFrame(const std::vector<DeviceCallbackTime>& callbacks, double at, int latency) {
    auto after = std::lower_bound(callbacks.begin(), callbacks.end(), at,
                                  [](const DeviceCallbackTime& c, double t) { return c.seconds < t; });
    if (after == callbacks.begin() || after == callbacks.end()) return -1;
    const auto& a = *(after - 1);
    const auto& b = *after;
    return double(a.frame) + (at - a.seconds) / (b.seconds - a.seconds) * double(b.frame - a.frame) - latency;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

void musicClockOnDevice(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioSystem audio(false);
    if (!audio.hasDevice()) {
        state.SkipWithError("no audio device, not even SDL's dummy driver");
        return;
    }
    const double length = clockSeconds();
    const int rate = audio.outputRate();
    auto song = std::make_shared<const ClipSamples>(
        ClipSamples{2, rate, std::vector<std::int16_t>(std::size_t((length + 2) * rate) * 2, 0)});
    const AudioSystem::ChannelId channel = audio.createChannel();
    audio.setClip(channel, song);

    std::vector<Read> reads;
    std::vector<DeviceCallbackTime> callbacks;
    double startFrame = 0;  // the mixer frame the song starts on
    for (auto _ : state) {
        startFrame = audio.dspTime() * rate;
        audio.play(channel);
        const double frameSeconds = 1.0 / 60;
        auto next = Clock::now();
        auto last = next;
        while (true) {
            next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds));
            std::this_thread::sleep_until(next);
            const auto now = Clock::now();
            audio.advance(std::chrono::duration<double>(now - last).count());
            last = now;
            const auto& fresh = audio.callbacksSincePreviousFrame();
            callbacks.insert(callbacks.end(), fresh.begin(), fresh.end());
            reads.push_back({seconds(now), audio.time(channel)});
            if (reads.back().played >= length) break;
        }
    }

    const int latency = audio.deviceLatencyFrames();
    std::vector<double> errors;
    std::vector<double> stepErrors;
    std::vector<double> signedErrors;
    for (std::size_t i = 1; i < reads.size(); ++i) {
        if (reads[i].played <= 0 || reads[i - 1].played <= 0) continue;
        const double heard = trueHeardFrame(callbacks, reads[i].at, latency);
        if (heard < 0) continue;
        const double truth = (heard - startFrame) / rate;
        signedErrors.push_back(reads[i].played - truth);
        errors.push_back(std::abs(reads[i].played - truth));
        stepErrors.push_back(std::abs((reads[i].played - reads[i - 1].played) - (reads[i].at - reads[i - 1].at)));
    }
    const std::size_t tenSeconds = std::min<std::size_t>(600, signedErrors.size() / 2);
    double firstMean = 0, lastMean = 0;
    for (std::size_t i = 0; i < tenSeconds; ++i) {
        firstMean += signedErrors[i];
        lastMean += signedErrors[signedErrors.size() - 1 - i];
    }
    const double devicePace = double(callbacks.back().frame - callbacks.front().frame) /
                              (callbacks.back().seconds - callbacks.front().seconds) / rate;
    state.counters["err_p50_ms"] = percentile(errors, 0.5) * 1000;
    state.counters["err_p99_ms"] = percentile(errors, 0.99) * 1000;
    state.counters["err_max_ms"] = percentile(errors, 1.0) * 1000;
    state.counters["drift_ms"] = (lastMean - firstMean) / double(tenSeconds) * 1000;
    state.counters["step_err_p99_ms"] = percentile(stepErrors, 0.99) * 1000;
    state.counters["step_err_max_ms"] = percentile(stepErrors, 1.0) * 1000;
    state.counters["device_pace_pct"] = (devicePace - 1) * 100;
    state.counters["frames_read"] = double(errors.size());
    state.counters["buffer_frames"] = latency;
}

}  // namespace

BENCHMARK(musicClockOnDevice)->Iterations(1)->Unit(benchmark::kSecond);
