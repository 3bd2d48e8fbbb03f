/*
 * Synthesises a three-note chord with seeded noise and streams it to an MP3 through libsndfile,
 * one second at a time, so the buffer stays the same size for any length.
 */
#include "support/SongFile.h"

#include <sndfile.h>

#include <cmath>
#include <random>
#include <vector>

namespace tunefall::bench {

bool writeMusicLikeMp3(const std::filesystem::path& file, int seconds, std::uint32_t seed) {
    SF_INFO info{};
    info.samplerate = kSongRate;
    info.channels = 2;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!out) return false;
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> noise(-0.02f, 0.02f);
    std::vector<float> second(std::size_t(kSongRate) * 2);
    for (int s = 0; s < seconds; ++s) {
        for (int i = 0; i < kSongRate; ++i) {
            // Time counts from the start of the file, so the waves carry on without a jump between
            // blocks.
            const double t = s + double(i) / kSongRate;
            // The peaks add up to at most 0.45, or 0.47 with noise, which stays below full scale
            // and does not clip.
            const float chord = float(0.2 * std::sin(2 * M_PI * 220 * t) + 0.15 * std::sin(2 * M_PI * 277.2 * t) +
                                      0.1 * std::sin(2 * M_PI * 329.6 * t));
            second[std::size_t(2 * i)] = chord + noise(random);
            second[std::size_t(2 * i + 1)] = chord * 0.8f + noise(random);
        }
        sf_writef_float(out, second.data(), kSongRate);
    }
    return sf_close(out) == 0;
}

}  // namespace tunefall::bench
