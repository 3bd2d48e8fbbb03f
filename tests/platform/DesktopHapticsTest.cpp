/*
 * Drives DesktopHaptics with a callback in place of a controller and checks two lists: the calls
 * it records and the rumbles it passes on. The recorded call holds the clamped values and whether
 * it was played, so a call can be recorded without a rumble following. A continuous buzz is
 * remembered as running until it is stopped, which decides whether a stop reaches the controller.
 */
#include "platform/DesktopHaptics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace tunefall;

namespace {

struct DesktopHapticsTest : ::testing::Test {
    // Declared before haptics_ because the callback pushes into it through the captured this.
    std::vector<Rumble> rumbles_;
    DesktopHaptics haptics_{[this](const Rumble& rumble) {
        rumbles_.push_back(rumble);
        return true;
    }};
};

// Leaves kind at its default, which therefore has to be the impact kind for these comparisons to
// hold.
HapticCall impactCall(HapticImpact impact, bool played = true) {
    HapticCall call;
    call.impact = impact;
    call.played = played;
    return call;
}

HapticCall continuousCall(float intensity, float sharpness, float seconds, bool played = true) {
    HapticCall call;
    call.kind = HapticCallKind::Continuous;
    call.intensity = intensity;
    call.sharpness = sharpness;
    call.durationSeconds = seconds;
    call.played = played;
    return call;
}

HapticCall stopCall(bool played = true) {
    HapticCall call;
    call.kind = HapticCallKind::StopContinuous;
    call.played = played;
    return call;
}

// A stop is sent as a rumble with no strength and no length.
const Rumble kStop{0, 0, 0};

}  // namespace

TEST_F(DesktopHapticsTest, ImpactsGrowStrongerAndLongerOnTheController) {
    for (HapticImpact impact : {HapticImpact::Light, HapticImpact::Medium, HapticImpact::Heavy}) {
        haptics_.playImpact(impact);
    }
    EXPECT_EQ(haptics_.calls(), (std::vector<HapticCall>{impactCall(HapticImpact::Light),
                                                         impactCall(HapticImpact::Medium),
                                                         impactCall(HapticImpact::Heavy)}));
    ASSERT_EQ(rumbles_.size(), 3u);
    // Strictly greater, so two impacts may not share a strength or a length. The high frequency is
    // only held to its upper limit below.
    for (std::size_t i = 1; i < rumbles_.size(); ++i) {
        EXPECT_GT(rumbles_[i].lowFrequency, rumbles_[i - 1].lowFrequency);
        EXPECT_GT(rumbles_[i].milliseconds, rumbles_[i - 1].milliseconds);
    }
    for (const Rumble& rumble : rumbles_) {
        EXPECT_GT(rumble.milliseconds, 0);
        EXPECT_LE(rumble.lowFrequency, 1.0f);
        EXPECT_LE(rumble.highFrequency, 1.0f);
    }
}

TEST_F(DesktopHapticsTest, ContinuousBuzzIsClampedAndStopsOnRequest) {
    struct Case {
        float intensity, sharpness, seconds;
        HapticCall recorded;
        Rumble rumble;
    };
    // Intensity and sharpness are clamped to 0..1, with NaN taken as 0. The high frequency is
    // their product, 0.05 * 0.1 = 0.005. Seconds become milliseconds, but 0.0001 s is a tenth of
    // one and is raised to 1 so that the buzz does not vanish.
    const Case cases[] = {
        {0.05f, 0.1f, 5.0f, continuousCall(0.05f, 0.1f, 5.0f), {0.05f, 0.005f, 5000}},
        {1.7f, -0.2f, 0.25f, continuousCall(1.0f, 0.0f, 0.25f), {1.0f, 0.0f, 250}},
        {NAN, 2.0f, 0.0001f, continuousCall(0.0f, 1.0f, 0.0001f), {0.0f, 0.0f, 1}},
    };
    for (const Case& c : cases) {
        rumbles_.clear();
        haptics_.playContinuous(c.intensity, c.sharpness, c.seconds);
        haptics_.stopContinuous();
        // The stop is the last call, so the buzz is the one before it. Calls keep adding up over
        // the cases, while rumbles_ is cleared for each.
        EXPECT_EQ(haptics_.calls().end()[-2], c.recorded) << c.intensity;
        ASSERT_EQ(rumbles_.size(), 2u);
        EXPECT_FLOAT_EQ(rumbles_[0].lowFrequency, c.rumble.lowFrequency);
        EXPECT_FLOAT_EQ(rumbles_[0].highFrequency, c.rumble.highFrequency);
        EXPECT_EQ(rumbles_[0].milliseconds, c.rumble.milliseconds);
        EXPECT_EQ(rumbles_[1], kStop);
    }
}

// An impact does not count as a running buzz, and neither does a buzz of zero length, so neither
// stop sends anything. All four calls are recorded all the same.
TEST_F(DesktopHapticsTest, StopWithoutABuzzLeavesTheControllerAlone) {
    haptics_.playImpact(HapticImpact::Heavy);
    haptics_.stopContinuous();
    haptics_.playContinuous(0.5f, 0.5f, 0);  // no length: nothing to feel
    haptics_.stopContinuous();

    EXPECT_EQ(rumbles_, (std::vector<Rumble>{DesktopHaptics::impactRumble(HapticImpact::Heavy)}));
    EXPECT_EQ(haptics_.calls().size(), 4u);
}

TEST_F(DesktopHapticsTest, SwitchedOffEveryCallIsRecordedButNothingIsFelt) {
    haptics_.playContinuous(0.05f, 0.1f, 5);
    haptics_.setHapticsActive(false);
    EXPECT_FALSE(haptics_.hapticsActive());
    EXPECT_EQ(rumbles_.back(), kStop) << "turning haptics off stops the running buzz";
    rumbles_.clear();

    haptics_.playImpact(HapticImpact::Medium);
    haptics_.playContinuous(0.05f, 0.1f, 5);
    haptics_.stopContinuous();
    EXPECT_TRUE(rumbles_.empty());
    // Switching off sends a stop to the controller but adds no call: the list has the first buzz,
    // still marked as played, and then the three calls made while off.
    EXPECT_EQ(haptics_.calls(),
              (std::vector<HapticCall>{continuousCall(0.05f, 0.1f, 5), impactCall(HapticImpact::Medium, false),
                                       continuousCall(0.05f, 0.1f, 5, false), stopCall(false)}));

    haptics_.setHapticsActive(true);
    haptics_.playImpact(HapticImpact::Light);
    // Switching on again does not resume the buzz that was running before.
    EXPECT_EQ(rumbles_, (std::vector<Rumble>{DesktopHaptics::impactRumble(HapticImpact::Light)}));
}

TEST(DesktopHapticsWithoutEngine, CallsAreRecordedWhenNoControllerCanRumble) {
    DesktopHaptics haptics;  // no engine runs: the rumble has nowhere to go
    haptics.playImpact(HapticImpact::Medium);
    haptics.playContinuous(0.05f, 0.1f, 5);
    haptics.stopContinuous();
    EXPECT_EQ(haptics.calls().size(), 3u);
    EXPECT_TRUE(haptics.hapticsActive());
}
