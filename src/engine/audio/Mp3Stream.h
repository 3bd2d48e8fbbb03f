#pragma once
// An MP3 file read a piece at a time: libmpg123 in gapless mode (frame 0 is
// the song's time 0, the length is exact) with accurate seeks, so a seek
// lands on the very sample asked for and the frames read from there are
// those a decode of the whole file gives.
//
// Its length is counted by reading the file through once (which also finds
// a file cut short, a download interrupted), or, when asked and the file
// has a LAME header, taken from that header: opening then costs a frame
// almost nothing, but a cut file is only found when playing reaches the cut.
// Signed 16-bit, interleaved, at the stream's own rate. One thread at a time.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/util/Result.h"

namespace engine {

class Mp3Stream {
public:
    enum class Length { counted, fromHeader };
    static Result<std::unique_ptr<Mp3Stream>> open(const std::filesystem::path& file, Length length = Length::counted);
    ~Mp3Stream();
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    // The file's name, for messages.
    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    std::int64_t frames() const { return frames_; }
    // The frame the next read starts at.
    std::int64_t position() const { return position_; }
    bool seek(std::int64_t frame);
    // Fills `out` (channels x frames samples) from the position on; the
    // frames read, fewer at the end of the file or on a decoding error.
    std::int64_t read(std::span<std::int16_t> out);

private:
    struct Handle;
    explicit Mp3Stream(std::unique_ptr<Handle> handle);

    std::unique_ptr<Handle> handle_;
    std::string name_;
    int channels_ = 0;
    int sampleRate_ = 0;
    std::int64_t frames_ = 0;
    std::int64_t position_ = 0;
};

}  // namespace engine
