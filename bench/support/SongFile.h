#pragma once
// Music-like MP3 files made on the spot for benchmarks: chords with a little
// noise, stereo, 44.1 kHz, encoded with libsndfile's LAME encoder.
#include <cstdint>
#include <filesystem>

namespace tunefall::bench {

constexpr int kSongRate = 44100;

// False when libsndfile cannot write the file.
bool writeMusicLikeMp3(const std::filesystem::path& file, int seconds, std::uint32_t seed = 3);

}  // namespace tunefall::bench
