/*
 * Drives AudioSource through a headless engine and checks both what the source reports and what
 * the mixer renders. Each test.step() advances one frame of 1/60 s, and an output tap collects the
 * rendered stereo samples for takeLeft to hand over. Clips are built so that their output proves a
 * point: constants give known levels, a ramp names its own frames, and a negated copy cancels its
 * original. Expected times therefore follow from the number of steps taken.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/SceneObject.h"
#include "support/AudioFixtures.h"
#include "support/TestEngine.h"

using namespace engine;
using tunefall::test::TestEngine;

namespace {

constexpr int kRate = AudioSystem::kHeadlessRate;

class AudioSources : public ::testing::Test {
protected:
    AudioSources() {
        // The tap captures this and appends to output. It is installed in the constructor body,
        // when both test and output already exist.
        audio().setOutputTap([this](std::span<const float> stereo) { output.insert(output.end(), stereo.begin(), stereo.end()); });
    }
    AudioSystem& audio() { return test.engine().audio(); }

    AudioSource* makeSource(std::shared_ptr<AudioClip> clip) {
        SceneObject* object = SceneObject::create("speaker");
        auto* source = object->addComponent<AudioSource>();
        // Playing on awake is turned off so that the test alone decides on which step the sound
        // starts.
        source->setPlayOnAwake(false);
        source->setClip(std::move(clip));
        return source;
    }
    static std::shared_ptr<AudioClip> clipOf(ClipSamples samples, std::string name = "clip") {
        return std::make_shared<AudioClip>(std::move(name), std::move(samples));
    }
    // Left channel of what was rendered since the last call.
    std::vector<float> takeLeft() {
        std::vector<float> left;
        // Output is interleaved left and right, so a stride of 2 picks the left channel. Clearing
        // output afterwards makes the next call start from here; calling this and dropping the
        // result discards earlier sound.
        for (std::size_t i = 0; i < output.size(); i += 2) left.push_back(output[i]);
        output.clear();
        return left;
    }

    TestEngine test;
    std::vector<float> output;
};

}  // namespace

TEST_F(AudioSources, PlaybackTimeEqualsSteppedTimeAndHoldsAtTheLengthAtTheEnd) {
    // 44100 frames at 44100 Hz make exactly one second, so 45 steps should read 0.75 s.
    AudioSource* source = makeSource(clipOf(tunefall::test::constantClip(2, 44100, 44100, 1000)));
    source->play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_DOUBLE_EQ(source->time(), 0.0);
    for (int frame = 1; frame <= 45; ++frame) {
        test.step();
        EXPECT_NEAR(source->time(), frame / 60.0, 1e-9) << "frame " << frame;
    }
    EXPECT_TRUE(source->isPlaying());
    test.step(16);  // 61 frames: past the one-second clip
    EXPECT_FALSE(source->isPlaying());
    // After 61 steps the stepped time is 61/60 s, but the source reports the clip's length and
    // must not run past it.
    EXPECT_DOUBLE_EQ(source->time(), 1.0);
    EXPECT_EQ(source->timeSamples(), 44100);
    test.step(10);
    EXPECT_DOUBLE_EQ(source->time(), 1.0);
}

class AudioGroupStart : public AudioSources, public ::testing::WithParamInterface<float> {};

TEST_P(AudioGroupStart, TwoTracksStartedTogetherStaySampleLocked) {
    // The second track is the first one negated: locked together they cancel
    // to exact silence, and a single frame of slip leaves a loud residue.
    const ClipSamples song = tunefall::test::noiseClip(2, 44100, 2.0);
    // Creation order, load time and start order differ on purpose: voices is made first and gets
    // its clip three steps earlier, yet instrumental comes first in the group. None of this may
    // shift one track against the other.
    AudioSource* voices = makeSource(nullptr);
    AudioSource* instrumental = makeSource(nullptr);
    voices->setClip(clipOf(tunefall::test::negated(song), "voices"));  // loaded first
    test.step(3);
    instrumental->setClip(clipOf(song, "inst"));
    for (AudioSource* source : {instrumental, voices}) source->setPitch(GetParam());
    AudioSource* const both[] = {instrumental, voices};
    AudioSource::playTogether(both);
    // Drops what was rendered before the start, so that loudest covers the playing pair.
    takeLeft();

    double loudest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The pitch changes halfway, from 1.5 to 1.125 in the second case, because the tracks must
        // also stay locked when their speed changes while running.
        if (frame == 30) {
            for (AudioSource* source : {instrumental, voices}) source->setPitch(GetParam() * 0.75f);
        }
        test.step();
        EXPECT_EQ(instrumental->timeSamples(), voices->timeSamples());
        for (float sample : takeLeft()) loudest = std::max(loudest, double(std::abs(sample)));
    }
    // Guards against a silence that comes from nothing playing. At pitch 1 the position should be
    // near 0.5 + 0.5 * 0.75 = 0.875 s, and at 1.5 near 1.31 s, still inside the two-second clip.
    EXPECT_GT(instrumental->time(), 0.5);
    EXPECT_EQ(loudest, 0.0);

    // Control: the same pair started a frame apart does not cancel.
    instrumental->stop();
    voices->stop();
    instrumental->play();
    test.step();
    voices->play();
    test.step(5);
    double residue = 0;
    for (float sample : takeLeft()) residue = std::max(residue, double(std::abs(sample)));
    EXPECT_GT(residue, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Pitches, AudioGroupStart, ::testing::Values(1.0f, 1.5f));

TEST_F(AudioSources, PauseFreezesTheTimeAndPlayResumesAtTheSameSample) {
    // Frame i of the ramp clip holds i, so the rendered output names the
    // clip frame behind every output frame.
    AudioSource* source = makeSource(clipOf(tunefall::test::rampClip(1, kRate, 30000)));
    source->play();
    test.step(10);
    source->pause();
    const double pausedAt = source->time();
    EXPECT_FALSE(source->isPlaying());
    test.step(20);
    EXPECT_DOUBLE_EQ(source->time(), pausedAt);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    test.step(10);
    EXPECT_NEAR(source->time(), pausedAt + 10 / 60.0, 1e-9);

    std::vector<long> heard;
    for (float sample : takeLeft()) {
        // Dropping zeros removes the silence of the pause, but also the ramp's frame 0, whose
        // value is 0. That is why the expected count below is one less than 20 steps of frames and
        // why heard[i] is i + 1. A skipped or repeated frame around the pause would break the
        // sequence.
        if (sample != 0) heard.push_back(std::lround(sample * 32768.0));
    }
    ASSERT_EQ(heard.size(), std::size_t(20 * kRate / 60 - 1));
    for (std::size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], long(i + 1)) << "at " << i;
}

TEST_F(AudioSources, OneShotsOverlapOnOneSourceAndEndOnTheirOwn) {
    // Each tick lasts 0.25 s. They start at steps 0, 2 and 4, and the loop ends at step 6, or 0.1
    // s, so the first still has 0.15 s to go when the voices are counted.
    auto tick = clipOf(tunefall::test::constantClip(1, kRate, kRate / 4, 4096));
    AudioSource* source = makeSource(nullptr);
    for (int i = 0; i < 3; ++i) {
        source->playOneShot(tick, 1.0f);
        test.step(2);
    }
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(audio().voiceCount(), 3u);
    const std::vector<float> left = takeLeft();
    // A sample of 4096 is 0.125 of full scale, so three overlapping ticks add up to 0.375.
    EXPECT_NEAR(left.back(), 3 * 4096 / 32768.0, 1e-6);  // all three sound at once
    test.stepSeconds(0.3);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio().voiceCount(), 0u);
}

TEST_F(AudioSources, ScheduledStartWaitsAndScheduledEndStops) {
    AudioSource* source = makeSource(clipOf(tunefall::test::constantClip(1, kRate, kRate * 4, 1000)));
    test.step();
    source->playScheduled(audio().dspTime() + 0.5);
    // A source waiting for its scheduled start already counts as playing, although its time stays
    // at 0 for the 30 steps of the wait.
    EXPECT_TRUE(source->isPlaying());
    test.step(30);
    EXPECT_DOUBLE_EQ(source->time(), 0.0);
    test.step(30);
    EXPECT_NEAR(source->time(), 0.5, 1e-9);
    // The end lies 15 steps ahead while the test runs 30, so the time must stop at 0.5 + 0.25 =
    // 0.75 s and not follow the steps.
    source->setScheduledEndTime(audio().dspTime() + 0.25);
    test.step(30);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.75, 1e-9);
}

TEST_F(AudioSources, TimeSetReadsBackAtOnceAndLoopsWrapAround) {
    AudioSource* source = makeSource(clipOf(tunefall::test::constantClip(1, kRate, kRate, 1000)));
    source->setLoop(true);
    source->play();
    test.step(6);
    source->setTime(0.75);
    EXPECT_NEAR(source->time(), 0.75, 1e-9);
    test.step(30);
    // From 0.75 s, 30 steps lead to 1.25 s, which wraps to 0.25 s in the one-second loop.
    EXPECT_NEAR(source->time(), 0.25, 1e-9);
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_DOUBLE_EQ(source->time(), 0.0);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSources, VolumeChangesRampWithoutClicks) {
    AudioSource* source = makeSource(clipOf(tunefall::test::constantClip(1, kRate, kRate, 16384)));
    source->play();
    test.step(3);
    takeLeft();
    source->setVolume(0.0f);
    test.step(3);
    source->setVolume(1.0f);
    test.step(3);
    const std::vector<float> left = takeLeft();
    // The clip plays at 16384 / 32768 = 0.5. A gain change from 0 to 1 spread over
    // kGainRampSeconds * kRate frames therefore moves the output by at most 0.5 divided by that
    // count per frame; 1e-6 allows for float rounding.
    const double maxStep = 0.5 / (AudioMixer::kGainRampSeconds * kRate) + 1e-6;
    double largest = 0;
    for (std::size_t i = 1; i < left.size(); ++i) largest = std::max(largest, double(std::abs(left[i] - left[i - 1])));
    EXPECT_LE(largest, maxStep);
    // Without this check, a volume change that was ignored would pass as perfectly smooth.
    EXPECT_EQ(*std::min_element(left.begin(), left.end()), 0.0f);  // it did reach silence
}

TEST_F(AudioSources, ListenerVolumeScalesEverything) {
    AudioSource* source = makeSource(clipOf(tunefall::test::constantClip(1, kRate, kRate, 16384)));
    AudioListener::setVolume(0.25f);
    source->play();
    test.step(3);
    // The clip's level of 0.5 times the listener's 0.25 gives 0.125.
    EXPECT_NEAR(takeLeft().back(), 0.125, 1e-6);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
}

TEST_F(AudioSources, UnloadingAClipFreesItsSamplesAtOnceAndStopsItsSources) {
    auto clip = clipOf(tunefall::test::constantClip(2, kRate, kRate, 100));
    // A weak_ptr watches the samples without keeping them alive. It expires when the last owner
    // lets go, so both the main playback and the one-shot must have released them by the time
    // unloadAudioData returns.
    std::weak_ptr<const ClipSamples> samples = clip->data();
    AudioSource* source = makeSource(clip);
    source->play();
    source->playOneShot(clip);
    test.step();
    clip->unloadAudioData();
    EXPECT_TRUE(samples.expired());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(clip->memoryBytes(), 0u);
    EXPECT_DOUBLE_EQ(clip->length(), 1.0);
    // One more step renders after the samples are gone, to show that mixing goes on without them.
    test.step();
}
