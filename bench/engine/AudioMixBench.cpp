// What the mixer costs per second of audio in a battle: the two tracks of a
// song (44.1 kHz stereo, resampled to the device's 48 kHz) and sixteen
// overlapping effects, rendered in device-sized buffers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace {

using namespace engine;

constexpr int kOutputRate = 48000;
// 480 frames at 48,000 a second are 10 ms. The rate divides evenly, so one pass of the timed loop
// is 100 buffers, exactly one second of audio.
constexpr int kBufferFrames = 480;

// Samples are interleaved, with the same value in each channel of a frame. Thirty seconds of
// stereo at 44,100 make 1,323,000 frames and 2,646,000 samples.
std::shared_ptr<const ClipSamples> sine(int channels, int rate, double seconds, double hertz) {
    ClipSamples clip{channels, rate, {}};
    const auto frames = std::int64_t(seconds * rate);
    for (std::int64_t i = 0; i < frames; ++i) {
        const auto value = std::int16_t(std::lround(8000 * std::sin(2 * M_PI * hertz * double(i) / rate)));
        for (int c = 0; c < channels; ++c) clip.samples.push_back(value);
    }
    return std::make_shared<const ClipSamples>(std::move(clip));
}

void mixBattle(benchmark::State& state) {
    // Benchmark arguments are integers, so the pitch is passed in hundredths: 150 means 1.5.
    const double pitch = double(state.range(0)) / 100.0;
    AudioMixer mixer(kOutputRate);
    const auto music = sine(2, 44100, 30, 220);
    const auto effect = sine(1, 44100, 0.5, 880);
    const std::uint32_t musicChannel = mixer.addChannel(1.0f);
    const std::uint32_t effectChannel = mixer.addChannel(0.5f);
    VoiceSegment track;
    track.step = stepFor(44100, kOutputRate, pitch);
    // Without looping the half-second effects would run out early and later passes would mix fewer
    // voices. The shots below copy this setting along with the step.
    track.loop = true;
    mixer.addVoice(musicChannel, music, track);
    mixer.addVoice(musicChannel, music, track, 0.8f);
    for (int i = 0; i < 16; ++i) {
        VoiceSegment shot = track;
        // The last shot is anchored at frame 15,000, still inside the effect's 22,050 frames.
        shot.anchorPosition = std::int64_t(i) * 1000 * kPositionOne;  // staggered, all sounding
        mixer.addVoice(effectChannel, effect, shot);
    }
    std::vector<float> buffer(kBufferFrames * 2);
    for (auto _ : state) {
        for (int rendered = 0; rendered < kOutputRate; rendered += kBufferFrames) {
            mixer.render(buffer.data(), kBufferFrames);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    state.SetLabel("per second of audio, 2 tracks + 16 effects");
    state.counters["voices"] = double(mixer.voiceCount());
}

}  // namespace

BENCHMARK(mixBattle)->Arg(100)->Arg(150)->Unit(benchmark::kMicrosecond);
