// The music clock against a simulated output whose truth is known (see
// SimulatedAudioDevice.h), in virtual time: the playback time read each
// frame stays close to the sample being heard, closer than the naive
// estimate, and never goes backwards, however the callbacks are jittered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSamples.h"
#include "support/SimulatedAudioDevice.h"

using namespace engine;
using tunefall::test::SimulatedAudioDevice;
using tunefall::test::SimulatedDeviceSpec;

namespace {

// Both error lists get one entry per measured frame, so equal indexes describe the same moment.
struct ClockRun {
    std::vector<double> errors;       // |clock - truth|, seconds
    std::vector<double> naiveErrors;  // |last callback + elapsed - truth|
    bool wentBack = false;
};

ClockRun playThroughSimulatedDevice(const SimulatedDeviceSpec& spec, double seconds, double frameSeconds) {
    auto owned = std::make_unique<SimulatedAudioDevice>(spec, SimulatedAudioDevice::Mode::Virtual);
    // Moving the unique_ptr hands over ownership without moving the device, so this reference
    // still serves to drive it after the audio system has taken it.
    SimulatedAudioDevice& device = *owned;
    AudioSystem audio(std::move(owned));
    const int rate = audio.outputRate();
    double t = spec.startSeconds;
    for (; t < spec.startSeconds + 3; t += frameSeconds) {  // the device runs before the song
        device.advanceTo(t);
        audio.advance(frameSeconds);
    }
    // Silent stereo samples, one second longer than the run so that the song can't end during it:
    // 60 s at 48000 Hz would need 61 * 48000 * 2 values.
    auto song = std::make_shared<const ClipSamples>(
        ClipSamples{2, rate, std::vector<std::int16_t>(std::size_t((seconds + 1) * rate) * 2, 0)});
    const AudioSystem::ChannelId channel = audio.createChannel();
    audio.setClip(channel, song);
    // The output position at which the song begins. Both the truth and the naive estimate subtract
    // it to become times within the song.
    const double startFrame = audio.dspTime() * rate;
    audio.play(channel);
    ClockRun run;
    DeviceCallbackTime last{0, 0};
    double previous = 0;
    for (double end = t + seconds; t < end; t += frameSeconds) {
        device.advanceTo(t);
        audio.advance(frameSeconds);
        // A frame without a callback keeps the last one known, from which the naive estimate goes
        // on extrapolating.
        if (!audio.callbacksSincePreviousFrame().empty()) last = audio.callbacksSincePreviousFrame().back();
        const double played = audio.time(channel);
        run.wentBack = run.wentBack || played < previous;
        previous = played;
        // Nothing is measured until the song is heard, but the check for going backwards above
        // covers these frames too.
        if (played <= 0) continue;
        const double truth = (device.trueHeardFrame(t) - startFrame) / rate;
        const double naive = (double(last.frame) + (t - last.seconds) * rate - spec.latencyFrames - startFrame) / rate;
        run.errors.push_back(std::abs(played - truth));
        run.naiveErrors.push_back(std::abs(naive - truth));
    }
    return run;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

TEST(MusicClock, FollowsTheHeardSampleThroughCallbackJitterAndNeverGoesBack) {
    struct Case {
        double jitter;
        double pace;
        double frameSeconds;
    };
    for (const Case c : {Case{0.002, 1.00005, 1.0 / 60}, Case{0.004, 0.9998, 1.0 / 60}, Case{0.002, 1.0, 1.0 / 144},
                         Case{0.0005, 1.0001, 1.0 / 30}}) {
        SimulatedDeviceSpec spec;
        spec.jitterSeconds = c.jitter;
        spec.paceRatio = c.pace;
        const ClockRun run = playThroughSimulatedDevice(spec, 60, c.frameSeconds);
        SCOPED_TRACE("jitter " + std::to_string(c.jitter) + " s, pace " + std::to_string(c.pace));
        EXPECT_FALSE(run.wentBack);
        EXPECT_LT(percentile(run.errors, 0.99), 0.25 * c.jitter / 0.002 + 0.0001);
        // The worst error may grow with jitter but the bound never drops below 1 ms: 0.004 s of
        // jitter allows 2 ms, while 0.0005 s still allows 1 ms.
        EXPECT_LT(percentile(run.errors, 1.0), 0.001 * std::max(1.0, c.jitter / 0.002));
        EXPECT_LT(percentile(run.errors, 0.5), percentile(run.naiveErrors, 0.5));
    }
}

TEST(MusicClock, HoldsWhileTheDeviceIsSuspendedAndFollowsItAgainAfterwards) {
    SimulatedDeviceSpec spec;
    auto owned = std::make_unique<SimulatedAudioDevice>(spec, SimulatedAudioDevice::Mode::Virtual);
    SimulatedAudioDevice& device = *owned;
    AudioSystem audio(std::move(owned));
    double t = spec.startSeconds;
    const auto frame = [&] {
        t += 1.0 / 60;
        device.advanceTo(t);
        audio.advance(1.0 / 60);
    };
    while (t < spec.startSeconds + 5) frame();
    device.suspendFor(2);
    // Time passes for the audio system alone; the device is not advanced, so no new callback backs
    // up the two seconds.
    t += 2;
    audio.advance(2);
    const std::int64_t suspended = audio.heardFrame();
    EXPECT_LE(suspended, device.trueHeardFrame(t) + spec.bufferFrames) << "never beyond what was rendered";
    std::int64_t previous = suspended;
    double worstAfterASecond = 0;
    for (int i = 0; i < 180; ++i) {
        frame();
        EXPECT_GE(audio.heardFrame(), previous);
        previous = audio.heardFrame();
        // The first 60 frames, one second, are left for the clock to settle; the remaining two
        // seconds are measured. The difference is in sample frames and is divided by the rate
        // below to get seconds.
        if (i >= 60) worstAfterASecond = std::max(worstAfterASecond, std::abs(previous - device.trueHeardFrame(t)));
    }
    EXPECT_LT(worstAfterASecond / spec.nominalRate, 0.001);
}

}  // namespace
