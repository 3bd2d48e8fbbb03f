#pragma once
// Small audio fixtures made on the spot: signals in memory and files written
// with libsndfile (WAV, OGG Vorbis, and MP3 through its LAME encoder), so no
// test depends on a downloaded sound.
#include <cstdint>
#include <filesystem>

#include "engine/audio/ClipSamples.h"

namespace tunefall::test {

enum class FixtureFormat { Wav, Ogg, Mp3 };

const char* extensionOf(FixtureFormat format);

// Low-passed noise: every alignment of it against itself is distinct, so a
// shifted decode shows as a shifted correlation peak.
engine::ClipSamples noiseClip(int channels, int rate, double seconds, std::uint32_t seed = 7);
// Every sample `value`.
engine::ClipSamples constantClip(int channels, int rate, std::int64_t frames, std::int16_t value);
// Frame i holds i (mod 32768) in every channel: the frame index shows through.
engine::ClipSamples rampClip(int channels, int rate, std::int64_t frames);
engine::ClipSamples negated(const engine::ClipSamples& clip);

// False when libsndfile cannot write the file.
bool writeAudioFile(const std::filesystem::path& file, FixtureFormat format, const engine::ClipSamples& clip);

// The lag (in frames, -maxLag..maxLag) at which `decoded` best matches
// `source` on their first channel; positive when `decoded` is late.
int bestLag(const engine::ClipSamples& source, const engine::ClipSamples& decoded, int maxLag);
// Normalised correlation (-1..1) of the first channels at `lag`.
double correlationAt(const engine::ClipSamples& source, const engine::ClipSamples& decoded, int lag);

}  // namespace tunefall::test
