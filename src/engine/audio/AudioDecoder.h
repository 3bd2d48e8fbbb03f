#pragma once
// Decodes a whole audio file into memory: WAV, OGG Vorbis and other formats
// libsndfile reads, and MP3 through libmpg123 in gapless mode, so the first
// decoded frame is the song's time 0 and the length is exact (the encoder's
// delay and padding are dropped). Files with more than two channels keep
// their first two. Safe from any thread.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/audio/ClipSamples.h"
#include "engine/util/Result.h"

namespace engine {

enum class AudioFormat { Unknown, Wave, OggVorbis, Flac, Mp3 };

// By the leading bytes, whatever the file is called.
AudioFormat detectAudioFormat(std::span<const std::uint8_t> bytes);

// `fileName` only names the data in errors. `cancel`, when given, is polled between chunks and stops the decode with an error.
Result<ClipSamples> decodeAudio(std::span<const std::uint8_t> bytes, const std::string& fileName,
                                const std::atomic<bool>* cancel = nullptr);
Result<ClipSamples> decodeAudioFile(const std::filesystem::path& file, const std::atomic<bool>* cancel = nullptr);

namespace decoders {

Result<ClipSamples> decodeWithSndfile(std::span<const std::uint8_t> bytes, const std::atomic<bool>* cancel);
Result<ClipSamples> decodeMp3(std::span<const std::uint8_t> bytes, const std::atomic<bool>* cancel);

}  // namespace decoders
}  // namespace engine
