/*
 * Opens an MP3 file, settles its output format and length, then serves reads and seeks from the
 * same decoder handle. open() returns a stream only once all of these are known, so read() can
 * divide by channels_. position_ follows the decoder: seek() sets it to where the decoder landed,
 * and read() adds the whole frames delivered.
 */
#include "engine/audio/Mp3Stream.h"

#include <mpg123.h>

#include <mutex>

namespace engine {
namespace {

constexpr long kRates[] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};

void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

}  // namespace

// Owns the decoder from its creation on, so each early return in open() also closes the file.
struct Mp3Stream::Handle {
    mpg123_handle* mp3 = nullptr;
    ~Handle() {
        if (!mp3) return;
        mpg123_close(mp3);
        mpg123_delete(mp3);
    }
};

Mp3Stream::Mp3Stream(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}
Mp3Stream::~Mp3Stream() = default;

Result<std::unique_ptr<Mp3Stream>> Mp3Stream::open(const std::filesystem::path& file, Length length) {
    initialiseOnce();
    int error = MPG123_OK;
    auto handle = std::make_unique<Handle>();
    handle->mp3 = mpg123_new(nullptr, &error);
    if (!handle->mp3) return Error{mpg123_plain_strerror(error)};
    mpg123_handle* mp3 = handle->mp3;
    mpg123_param(mp3, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    mpg123_format_none(mp3);
    for (const long rate : kRates) mpg123_format(mp3, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(mp3, file.c_str()) != MPG123_OK) return Error{"cannot open " + file.string() + ": " + mpg123_strerror(mp3)};
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(mp3, &rate, &channels, &encoding) != MPG123_OK || rate <= 0) {
        return Error{"not an MP3 stream: " + file.string()};
    }
    mpg123_format_none(mp3);
    mpg123_format(mp3, rate, channels, MPG123_ENC_SIGNED_16);
    // Stays 0 for a counted length, which forces the scan. With fromHeader the scan is skipped
    // only if libmpg123 reports an accurate state.
    long headerIsExact = 0;
    if (length == Length::fromHeader) mpg123_getstate(mp3, MPG123_ACCURATE, &headerIsExact, nullptr);
    if (!headerIsExact && mpg123_scan(mp3) != MPG123_OK) {
        return Error{"cannot scan " + file.string() + ": " + mpg123_strerror(mp3)};
    }
    const off_t frames = mpg123_length(mp3);
    // Also catches the negative value libmpg123 returns when it cannot tell the length.
    if (frames <= 0) return Error{"no audio frames in " + file.string()};
    // The constructor is private, so std::make_unique could not call it.
    auto stream = std::unique_ptr<Mp3Stream>(new Mp3Stream(std::move(handle)));
    stream->name_ = file.string();
    stream->channels_ = channels;
    stream->sampleRate_ = int(rate);
    stream->frames_ = frames;
    return stream;
}

bool Mp3Stream::seek(std::int64_t frame) {
    const off_t landed = mpg123_seek(handle_->mp3, off_t(frame), SEEK_SET);
    if (landed < 0) return false;
    // Stored even when the landing is not the frame asked for: a seek to 1000 that lands on 990
    // returns false with position_ at 990.
    position_ = landed;
    return landed == frame;
}

std::int64_t Mp3Stream::read(std::span<std::int16_t> out) {
    std::size_t filled = 0;
    const std::size_t wanted = out.size() * sizeof(std::int16_t);
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    while (filled < wanted) {
        size_t done = 0;
        const int status = mpg123_read(handle_->mp3, bytes + filled, wanted - filled, &done);
        // Counted before the status is tested, so bytes that arrive with the end of the file are
        // kept.
        filled += done;
        if (status == MPG123_NEW_FORMAT) continue;
        if (status != MPG123_OK) break;
        // A read that succeeds without delivering anything would otherwise repeat forever.
        if (done == 0) break;
    }
    // Bytes to samples to frames: 4096 bytes are 2048 samples, or 1024 stereo frames.
    const std::int64_t frames = std::int64_t(filled / sizeof(std::int16_t)) / channels_;
    position_ += frames;
    return frames;
}

}  // namespace engine
