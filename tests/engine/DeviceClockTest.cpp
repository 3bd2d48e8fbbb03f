#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/audio/DeviceClock.h"

using engine::DeviceClock;

namespace {

constexpr int kRate = 48000;
constexpr int kBuffer = 480;

// The callbacks of a device that consumes `kBuffer` frames per callback at
// `speed` times its nominal pace, each callback a little early or late.
std::vector<DeviceClock::Callback> deviceCallbacks(double speed, double jitterSeconds, double seconds) {
    std::mt19937 random(42);
    std::uniform_real_distribution<double> jitter(-jitterSeconds, jitterSeconds);
    std::vector<DeviceClock::Callback> callbacks;
    const double period = kBuffer / (kRate * speed);
    for (std::int64_t i = 0; i * period < seconds; ++i) callbacks.push_back({i * period + jitter(random), i * kBuffer});
    return callbacks;
}

// The frame heard at `seconds`: consumption between the callbacks around
// it, one buffer behind.
double trueHeard(const std::vector<DeviceClock::Callback>& callbacks, double seconds) {
    auto after = std::find_if(callbacks.begin(), callbacks.end(), [seconds](const auto& c) { return c.seconds > seconds; });
    const auto& a = *(after - 1);
    const auto& b = *after;
    return a.frame + (seconds - a.seconds) / (b.seconds - a.seconds) * double(b.frame - a.frame) - kBuffer;
}

struct ClockCase {
    double speed;
    double jitterSeconds;
};

class DeviceClocks : public ::testing::TestWithParam<ClockCase> {};

}  // namespace

TEST_P(DeviceClocks, HeardFrameTracksTheDeviceWithinAMillisecondAndNeverGoesBack) {
    const ClockCase c = GetParam();
    const auto callbacks = deviceCallbacks(c.speed, c.jitterSeconds, 125);
    DeviceClock clock(kRate, kBuffer, kBuffer);
    std::size_t given = 0;
    std::int64_t previous = 0;
    double worstError = 0;
    double worstStepError = 0;
    const double frameSeconds = 1.0 / 60;
    for (int frame = 1; frame < 60 * 120; ++frame) {
        const double now = frame * frameSeconds + 0.0037;
        while (callbacks[given].seconds <= now) clock.add(callbacks[given++]);
        const std::int64_t heard = clock.heardFrame(now);
        ASSERT_GE(heard, previous);
        if (frame > 120) {  // after two seconds of callbacks
            worstError = std::max(worstError, std::abs(heard - trueHeard(callbacks, now)) / kRate);
            const double expectedStep = frameSeconds * c.speed;
            worstStepError = std::max(worstStepError, std::abs(double(heard - previous) / kRate - expectedStep));
        }
        previous = heard;
    }
    EXPECT_LT(worstError, 0.001);
    EXPECT_LT(worstStepError, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceClocks,
                         ::testing::Values(ClockCase{1.0, 0.0}, ClockCase{1.0, 0.0004}, ClockCase{1.128, 0.0004},
                                           ClockCase{0.865, 0.0004}));

TEST(DeviceClock, StartsAtZeroAndNeverRunsPastWhatWasRendered) {
    DeviceClock clock(kRate, kBuffer, kBuffer);
    EXPECT_EQ(clock.heardFrame(5.0), 0);
    clock.add({10.0, 0});
    clock.add({10.01, kBuffer});
    // A device that stopped calling: the clock waits at the rendered end.
    EXPECT_EQ(clock.heardFrame(20.0), kBuffer);
    EXPECT_EQ(clock.heardFrame(10.0), kBuffer);  // and does not go back
}
