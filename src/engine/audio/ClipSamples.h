#pragma once
// Decoded audio kept in memory: interleaved signed 16-bit frames, one or two
// channels. Sixteen bits halve the memory of a song against float (a
// three-minute stereo track is about 30 MiB) and are what the files hold.
// Never changed once made, so the mixer thread can read it without a lock
// while the main thread holds the owning pointer.
#include <cstdint>
#include <vector>

namespace engine {

struct ClipSamples {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;

    std::int64_t frames() const { return channels > 0 ? std::int64_t(samples.size()) / channels : 0; }
    std::size_t bytes() const { return samples.size() * sizeof(std::int16_t); }
};

}  // namespace engine
