// MP3 through libmpg123 in gapless mode: the encoder's delay and padding
// (read from the LAME tag) are removed, so frame 0 is the song's time 0.
// Output is forced to signed 16 bits at the stream's own rate.
#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/audio/AudioDecoder.h"

namespace engine::decoders {
namespace {

struct MemoryStream {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
};

// At the end of the bytes this returns 0, which libmpg123 takes as the end of the file.
mpg123_ssize_t readStream(void* user, void* destination, size_t count) {
    auto* stream = static_cast<MemoryStream*>(user);
    const std::size_t taken = std::min(count, stream->bytes.size() - stream->offset);
    std::memcpy(destination, stream->bytes.data() + stream->offset, taken);
    stream->offset += taken;
    return mpg123_ssize_t(taken);
}

off_t seekStream(void* user, off_t offset, int whence) {
    auto* stream = static_cast<MemoryStream*>(user);
    const off_t size = off_t(stream->bytes.size());
    const off_t target = whence == SEEK_SET ? offset : whence == SEEK_CUR ? off_t(stream->offset) + offset : size + offset;
    // A target equal to the size is allowed and makes the next read return 0. A refused one leaves
    // the offset as it was, so offset never passes the size and the subtraction in readStream
    // cannot wrap.
    if (target < 0 || target > size) return -1;
    stream->offset = std::size_t(target);
    return target;
}

void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

// Frees the decoder on every way out of decodeMp3, the error returns included.
struct Handle {
    mpg123_handle* handle = nullptr;
    ~Handle() {
        if (!handle) return;
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};

constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr long kRates[] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};

}  // namespace

Result<ClipSamples> decodeMp3(std::span<const std::uint8_t> bytes, const std::atomic<bool>* cancel) {
    initialiseOnce();
    int error = MPG123_OK;
    Handle mp3{mpg123_new(nullptr, &error)};
    if (!mp3.handle) return Error{mpg123_plain_strerror(error)};
    mpg123_param(mp3.handle, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    // Clears the formats libmpg123 accepts by default, so that only the 16-bit ones added next
    // remain.
    mpg123_format_none(mp3.handle);
    for (const long rate : kRates) mpg123_format(mp3.handle, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    MemoryStream stream{bytes};
    mpg123_replace_reader_handle(mp3.handle, readStream, seekStream, nullptr);
    if (mpg123_open_handle(mp3.handle, &stream) != MPG123_OK) return Error{mpg123_strerror(mp3.handle)};

    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(mp3.handle, &rate, &channels, &encoding) != MPG123_OK || rate <= 0) {
        return Error{"not an MP3 stream"};
    }
    // Narrows the output to the rate and channel count just read, since a ClipSamples has one of
    // each for all its samples.
    mpg123_format_none(mp3.handle);
    mpg123_format(mp3.handle, rate, channels, MPG123_ENC_SIGNED_16);

    ClipSamples clip;
    clip.channels = channels;
    clip.sampleRate = int(rate);
    // The scan walks the whole stream to count its frames, and the count only sizes the
    // reservation: 44100 stereo frames reserve 88200 samples. If it fails, decoding still goes on
    // and the vector grows as needed.
    if (mpg123_scan(mp3.handle) == MPG123_OK) {
        const off_t frames = mpg123_length(mp3.handle);
        if (frames > 0) clip.samples.reserve(std::size_t(frames) * std::size_t(channels));
    }
    std::vector<unsigned char> chunk(kChunkBytes);
    while (true) {
        // Asked once per chunk, so a cancel waits for one chunk at most: 64 KiB is 16384 stereo
        // frames, about 0.37 s of audio at 44100 Hz.
        if (cancel && cancel->load()) return Error{"cancelled"};
        size_t done = 0;
        const int status = mpg123_read(mp3.handle, chunk.data(), chunk.size(), &done);
        const auto* decoded = reinterpret_cast<const std::int16_t*>(chunk.data());
        // Appended before the status is looked at, because a read can deliver samples along with a
        // status other than MPG123_OK, such as the last ones with MPG123_DONE.
        clip.samples.insert(clip.samples.end(), decoded, decoded + done / sizeof(std::int16_t));
        if (status == MPG123_DONE) break;
        // Announces the output format and is no failure; the next read goes on.
        if (status == MPG123_NEW_FORMAT) continue;
        // An error after some samples ends the clip there and keeps what was decoded; an error
        // before the first sample fails the whole decode.
        if (status != MPG123_OK) {
            if (clip.samples.empty()) return Error{mpg123_strerror(mp3.handle)};
            break;
        }
    }
    return clip;
}

}  // namespace engine::decoders
