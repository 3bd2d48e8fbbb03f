/*
 * Runs AudioSystem against two SDL drivers, one that doesn't exist and SDL's dummy one, to check
 * where the music clock gets its time. Without a device the clock follows the seconds passed to
 * advance; with one, the test sleeps in real time and expects a clock that never steps back and
 * stands still after a pause. The driver is chosen through the environment, so an AudioDriver must
 * be constructed before the AudioSystem.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "support/AudioFixtures.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Sets SDL's audio driver for one test and puts the old value back.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        // The value is copied into a string before setenv runs, since changing the environment may
        // invalidate the pointer from getenv.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (previous_.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
        }
    }

private:
    std::string previous_;
};

std::shared_ptr<const ClipSamples> tone(int rate, double seconds) {
    return std::make_shared<const ClipSamples>(tunefall::test::constantClip(2, rate, std::int64_t(rate * seconds), 1000));
}

}  // namespace

TEST(AudioDevice, WindowWithoutAUsableDeviceSaysSoOnceAndFollowsFrameTime) {
    AudioDriver driver("no-such-driver");
    // Capture starts before the AudioSystem exists because the warning is expected from its
    // constructor.
    tunefall::test::LogCapture logs;
    AudioSystem audio(false);
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(logs.count(LogLevel::Warning, {"No audio device"}), 1);

    const AudioSystem::ChannelId channel = audio.createChannel();
    audio.setClip(channel, tone(44100, 2.0));
    audio.play(channel);
    audio.advance(0.25);
    audio.advance(0.5);
    // The two advances add up: 0.25 + 0.5 = 0.75 s, with no real time involved.
    EXPECT_NEAR(audio.time(channel), 0.75, 1e-9);
    EXPECT_EQ(audio.heardFrame(), std::int64_t(0.75 * audio.outputRate()));
    EXPECT_EQ(logs.count(LogLevel::Warning), 1);
}

TEST(AudioDevice, DeviceThreadDrivesASmoothMonotonicMusicClock) {
    AudioDriver driver("dummy");
    AudioSystem audio(false);
    ASSERT_TRUE(audio.hasDevice());
    const AudioSystem::ChannelId channel = audio.createChannel();
    // Ten seconds of clip outlast the five-second deadline, so isPlaying is not expected to turn
    // false by reaching the end.
    audio.setClip(channel, tone(audio.outputRate(), 10.0));
    audio.play(channel);
    double previous = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The deadline turns a clock that never moves into a failed check instead of a hung test.
    while (audio.time(channel) < 0.2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        audio.advance(0.005);
        ASSERT_GE(audio.time(channel), previous);
        previous = audio.time(channel);
    }
    EXPECT_GE(audio.time(channel), 0.2);
    EXPECT_TRUE(audio.isPlaying(channel));
    audio.pause(channel);
    // Once the pause is heard the clock stands still.
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        audio.advance(0.005);
    }
    // Read after 20 rounds of 5 ms, about 100 ms, so that audio already on its way to the device
    // has run out.
    const double paused = audio.time(channel);
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        audio.advance(0.005);
        EXPECT_DOUBLE_EQ(audio.time(channel), paused);
    }
}
