// WAV, OGG Vorbis and FLAC through libsndfile, read from memory.
#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioDecoder.h"

namespace engine::decoders {
namespace {

// A cursor over borrowed bytes: the caller's buffer has to stay alive for the whole decode. The
// callbacks below keep offset between 0 and the size.
struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    sf_count_t offset = 0;
};

sf_count_t length(void* user) { return sf_count_t(static_cast<MemoryFile*>(user)->bytes.size()); }

// Any whence other than SEEK_SET and SEEK_CUR counts from the end. In a file of 100 bytes, -10
// from the end lands on 90, and 200 from the start is clamped to 100.
sf_count_t seek(sf_count_t offset, int whence, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const sf_count_t size = sf_count_t(file->bytes.size());
    sf_count_t target = whence == SEEK_SET ? offset : whence == SEEK_CUR ? file->offset + offset : size + offset;
    file->offset = std::clamp<sf_count_t>(target, 0, size);
    return file->offset;
}

// Near the end the read comes back short: with 100 bytes and offset 96, a request for 10 yields 4
// and the next one yields 0.
sf_count_t read(void* destination, sf_count_t count, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const sf_count_t available = sf_count_t(file->bytes.size()) - file->offset;
    const sf_count_t taken = std::clamp<sf_count_t>(count, 0, available);
    std::memcpy(destination, file->bytes.data() + file->offset, std::size_t(taken));
    file->offset += taken;
    return taken;
}

sf_count_t write(const void*, sf_count_t, void*) { return 0; }
sf_count_t tell(void* user) { return static_cast<MemoryFile*>(user)->offset; }

constexpr sf_count_t kChunkFrames = 16384;

// Starts at the highest byte, so the result doesn't depend on the host's byte order: 01 02
// followed by six zeros gives 513.
std::uint64_t littleEndian64(const std::uint8_t* bytes) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

// True when whole Ogg pages run from the start up to a page that carries
// audio (a granule position past 0), so all three Vorbis headers are there.
// libsndfile leaks its Vorbis state on streams that end inside the headers.
bool oggHeadersComplete(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kPageHeader = 27;
    std::size_t offset = 0;
    while (offset + kPageHeader <= bytes.size()) {
        const std::uint8_t* page = bytes.data() + offset;
        if (std::memcmp(page, "OggS", 4) != 0 || page[4] != 0) return false;
        const std::size_t segments = page[26];
        if (offset + kPageHeader + segments > bytes.size()) return false;
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) body += page[kPageHeader + i];
        // A page's body is the sum of its segment sizes: three segments of 255, 255 and 40 make
        // 550 bytes, so the page ends 27 + 3 + 550 = 580 bytes after its start.
        const std::size_t end = offset + kPageHeader + segments + body;
        if (end > bytes.size()) return false;
        const std::uint64_t granule = littleEndian64(page + 6);
        // All bits set marks a page on which no packet ends, so it proves nothing about audio and
        // the walk goes on.
        if (granule != 0 && granule != ~std::uint64_t(0)) return true;
        offset = end;
    }
    return false;
}

}  // namespace

Result<ClipSamples> decodeWithSndfile(std::span<const std::uint8_t> bytes, const std::atomic<bool>* cancel) {
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0 && !oggHeadersComplete(bytes)) {
        return Error{"broken or truncated Ogg stream"};
    }
    MemoryFile memory{bytes};
    SF_VIRTUAL_IO io{length, seek, read, write, tell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    // With no handle to ask, a null argument fetches the error of the failed open.
    if (!file) return Error{sf_strerror(nullptr)};
    if (info.channels <= 0 || info.samplerate <= 0) {
        sf_close(file);
        return Error{"no channels or no sample rate"};
    }
    // Channels past the second are dropped, not mixed in.
    const int kept = std::min(info.channels, 2);
    ClipSamples clip;
    clip.channels = kept;
    clip.sampleRate = info.samplerate;
    clip.samples.reserve(std::size_t(std::max<sf_count_t>(0, info.frames)) * std::size_t(kept));
    // libsndfile counts in frames here, so the buffer needs room for every source channel,
    // including those not kept: stereo takes 32768 shorts.
    std::vector<short> chunk(std::size_t(kChunkFrames) * std::size_t(info.channels));
    while (true) {
        if (cancel && cancel->load()) {
            sf_close(file);
            return Error{"cancelled"};
        }
        const sf_count_t got = sf_readf_short(file, chunk.data(), kChunkFrames);
        if (got <= 0) break;
        for (sf_count_t frame = 0; frame < got; ++frame) {
            const short* source = chunk.data() + frame * info.channels;
            clip.samples.insert(clip.samples.end(), source, source + kept);
        }
    }
    const int error = sf_error(file);
    // The text is copied while the handle is still open.
    const std::string message = error ? sf_strerror(file) : "";
    sf_close(file);
    // An error after some audio was decoded still returns that part.
    if (error && clip.samples.empty()) return Error{message};
    return clip;
}

}  // namespace engine::decoders
