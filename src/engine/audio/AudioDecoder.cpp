/*
 * Picks a decoder from the data's leading bytes and turns its outcome into either samples or an
 * error that names the file. decodeAudioFile() reads the whole file into memory and hands it to
 * decodeAudio(), which asks detectAudioFormat() and passes the bytes and the cancel flag on to
 * that format's decoder.
 */
#include "engine/audio/AudioDecoder.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace engine {
namespace {

bool startsWith(std::span<const std::uint8_t> bytes, std::string_view magic) {
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin(),
                                                      [](char m, std::uint8_t b) { return std::uint8_t(m) == b; });
}

// An MPEG audio frame header starts with eleven set bits.
bool startsWithMpegFrame(std::span<const std::uint8_t> bytes) {
    // The eleven bits are all of the first byte and the top three of the second: FF FB matches,
    // since FB & E0 is E0.
    return bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
}

}  // namespace

AudioFormat detectAudioFormat(std::span<const std::uint8_t> bytes) {
    if (startsWith(bytes, "RIFF") || startsWith(bytes, "RIFX")) return AudioFormat::Wave;
    if (startsWith(bytes, "OggS")) return AudioFormat::OggVorbis;
    if (startsWith(bytes, "fLaC")) return AudioFormat::Flac;
    // An MP3 may open with an ID3 tag instead of a frame, so either start counts.
    if (startsWith(bytes, "ID3") || startsWithMpegFrame(bytes)) return AudioFormat::Mp3;
    return AudioFormat::Unknown;
}

Result<ClipSamples> decodeAudio(std::span<const std::uint8_t> bytes, const std::string& fileName,
                                const std::atomic<bool>* cancel) {
    if (bytes.empty()) return Error{"empty audio data: " + fileName};
    Result<ClipSamples> decoded = [&]() -> Result<ClipSamples> {
        switch (detectAudioFormat(bytes)) {
            case AudioFormat::Mp3: return decoders::decodeMp3(bytes, cancel);
            case AudioFormat::Wave:
            case AudioFormat::OggVorbis:
            case AudioFormat::Flac: return decoders::decodeWithSndfile(bytes, cancel);
            case AudioFormat::Unknown: break;
        }
        return Error{"not a known audio format"};
    }();
    if (!decoded) return Error{"cannot decode " + fileName + ": " + decoded.error()};
    // A decode that yields nothing is a failure too, so callers that get a result have at least
    // one frame.
    if (decoded.value().frames() == 0) return Error{"cannot decode " + fileName + ": no audio frames"};
    return decoded;
}

Result<ClipSamples> decodeAudioFile(const std::filesystem::path& file, const std::atomic<bool>* cancel) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return Error{"audio file not found: " + file.string()};
    // The file was opened at its end, so tellg() is its size; a failed tellg() gives -1, which
    // becomes 0 rather than a huge allocation.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) {
        return Error{"cannot read audio file: " + file.string()};
    }
    return decodeAudio(bytes, file.string(), cancel);
}

}  // namespace engine
