// Long tracks are streamed, and keep every promise of clips decoded whole:
// two started together play sample for sample together, a pause and a seek
// (a revival) resume both in step on the sample asked for, and each ends
// once, its time held at its length. The truth is the whole decode of the
// same files, mixed as the mixer mixes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/SceneObject.h"
#include "support/AudioFixtures.h"
#include "support/ScratchFolder.h"
#include "support/SimulatedAudioDevice.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall::test;

namespace {

constexpr int kRate = AudioSystem::kHeadlessRate;  // clips at the mixer's rate: one clip frame per mixer frame
// Long enough to be streamed, and for the chunks held to be a small part of it.
constexpr double kSeconds = 35;
static_assert(kSeconds > AudioClip::kStreamedSeconds);

struct StreamedPlayback : ::testing::Test {
    StreamedPlayback() {
        for (int track = 0; track < 2; ++track) {
            const std::filesystem::path file = test.dataDir() / ("track" + std::to_string(track) + ".mp3");
            EXPECT_TRUE(writeAudioFile(file, FixtureFormat::Mp3, quiet(noiseClip(2, kRate, kSeconds, 10 + track))));
            whole[track] = decodeAudioFile(file).value();
            clips[track] = AudioClip::loadFile(file).value();
            sources[track] = SceneObject::create("Track")->addComponent<AudioSource>();
            sources[track]->setClip(clips[track]);
        }
        test.engine().audio().setOutputTap(
            [this](std::span<const float> stereo) { output.insert(output.end(), stereo.begin(), stereo.end()); });
    }

    // Half the level, so the two tracks never clip when mixed.
    static ClipSamples quiet(ClipSamples clip) {
        for (std::int16_t& sample : clip.samples) sample = std::int16_t(sample / 2);
        return clip;
    }
    // Output frames from here on.
    std::size_t mark() const { return output.size() / 2; }
    // The output from frame `from` on, `count` frames, against both tracks
    // from clip frame `position` on; the number of frames that differ.
    int mismatches(std::size_t from, std::int64_t position, std::int64_t count) const {
        int wrong = 0;
        for (std::int64_t i = 0; i < count; ++i) {
            for (int side = 0; side < 2; ++side) {
                float expected = 0;
                for (const ClipSamples& track : whole) {
                    const std::int64_t at = position + i;
                    if (at < track.frames()) expected += track.samples[std::size_t(at * 2 + side)] / 32768.0f;
                }
                if (std::abs(output[(from + std::size_t(i)) * 2 + side] - expected) > 1e-5f) ++wrong;
            }
        }
        return wrong;
    }

    TestEngine test;
    ClipSamples whole[2];
    std::shared_ptr<AudioClip> clips[2];
    AudioSource* sources[2] = {};
    std::vector<float> output;
};

}  // namespace

TEST_F(StreamedPlayback, LongTracksAreStreamedInAFewSecondsOfMemory) {
    for (const auto& clip : clips) {
        EXPECT_TRUE(clip->isStreamed());
        EXPECT_EQ(clip->samples(), whole[0].frames());
        EXPECT_LT(clip->memoryBytes() * 5, whole[0].bytes());
    }
}

TEST_F(StreamedPlayback, TwoStartedTogetherPlaySampleForSampleTogetherAndEachEndsOnce) {
    AudioSource* both[] = {sources[0], sources[1]};
    test.step();
    const std::size_t start = mark();
    AudioSource::playTogether(both);
    int endings[2] = {0, 0};
    bool wasPlaying[2] = {true, true};
    for (int frame = 0; frame < int((kSeconds + 1) * 60); ++frame) {
        test.step();
        for (int track = 0; track < 2; ++track) {
            const bool playing = sources[track]->isPlaying();
            if (wasPlaying[track] && !playing) ++endings[track];
            wasPlaying[track] = playing;
        }
    }
    EXPECT_EQ(mismatches(start, 0, whole[0].frames()), 0);
    for (int track = 0; track < 2; ++track) {
        EXPECT_EQ(endings[track], 1) << "track " << track;
        EXPECT_DOUBLE_EQ(sources[track]->time(), clips[track]->length());
    }
}

TEST_F(StreamedPlayback, PauseThenSeekResumesBothInStepOnTheSampleAskedFor) {
    AudioSource* both[] = {sources[0], sources[1]};
    AudioSource::playTogether(both);
    test.stepSeconds(4);
    for (AudioSource* source : both) source->pause();
    test.stepSeconds(1);
    // A revival: both go on from a moment far from where they paused.
    const double resumeAt = 21.25;
    for (AudioSource* source : both) source->setTime(resumeAt);
    const std::size_t resumed = mark();
    AudioSource::playTogether(both);
    test.stepSeconds(3);
    EXPECT_EQ(mismatches(resumed, std::llround(resumeAt * kRate), 2 * kRate), 0);
    EXPECT_NEAR(sources[0]->time(), resumeAt + 3, 0.02);
    EXPECT_EQ(sources[0]->timeSamples(), sources[1]->timeSamples());
}

// With a device, a worker decodes ahead of the device's own thread.
TEST(StreamedPlaybackOnADevice, TheWorkerKeepsTheTrackDecodedAheadOfTheDevice) {
    ScratchFolder folder("streamed-device");
    const std::filesystem::path file = folder / "song.mp3";
    ASSERT_TRUE(writeAudioFile(file, FixtureFormat::Mp3, noiseClip(2, kRate, kSeconds, 4)));
    const ClipSamples whole = decodeAudioFile(file).value();
    SimulatedDeviceSpec spec;
    spec.capture = true;
    spec.startSeconds = 0.05;
    auto owned = std::make_unique<SimulatedAudioDevice>(spec, SimulatedAudioDevice::Mode::Thread);
    SimulatedAudioDevice& device = *owned;
    AudioSystem audio(std::move(owned));
    const std::shared_ptr<AudioClip> clip = AudioClip::loadFile(file).value();
    ASSERT_TRUE(clip->isStreamed());
    const AudioSystem::ChannelId channel = audio.createChannel();
    audio.setClip(channel, clip->source());
    const std::int64_t start = std::llround(audio.dspTime() * kRate);
    audio.play(channel);
    // Five seconds: past what was decoded when the clip was opened.
    std::this_thread::sleep_for(std::chrono::seconds(5));
    device.close();
    const std::vector<float>& out = device.rendered();
    ASSERT_GT(out.size() / 2, std::size_t(start + 4 * kRate));
    int wrong = 0;
    for (std::int64_t i = 0; i + start < std::int64_t(out.size() / 2) && i < whole.frames(); ++i) {
        for (int side = 0; side < 2; ++side) {
            const float expected = std::clamp(whole.samples[std::size_t(i * 2 + side)] / 32768.0f, -1.0f, 1.0f);
            if (std::abs(out[std::size_t((start + i) * 2 + side)] - expected) > 1e-5f) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(device.underruns(), 0);
}
