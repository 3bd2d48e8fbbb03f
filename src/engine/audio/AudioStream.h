#pragma once
// A long track decoded ahead into a bounded set of chunks instead of whole:
// a three-minute song holds a few seconds of samples, not thirty megabytes.
//
// Two sides share the chunks without a lock around the samples:
// - the reader (the mixer's thread, or whoever holds the mixer's lock) says
//   where reading goes on from and reads decoded chunks;
// - the decoder (the streaming worker, or the reader's own thread when the
//   output has no device) fills free chunks with the frames reading will
//   need next, seeking the file sample-exactly when reading jumped.
// A chunk is free or holds frames [first, first + count). The decoder only
// writes a free chunk and then publishes its range (a release store); the
// reader only reads a published one and hands it back by marking it free
// (a release store too), when it lies too far behind or ahead of reading.
// So no chunk is ever written while it can be read.
//
// Reading that finds its frames not decoded yet (a seek the worker has not
// caught up with) plays silence there and goes on: the playback time never
// waits for the decoder.
#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/util/Result.h"

namespace engine {

class Mp3Stream;

class AudioStream {
public:
    static constexpr std::int64_t kChunkFrames = 8192;
    static constexpr std::size_t kChunks = 24;
    // Kept behind where reading is (a short step back finds its frames).
    static constexpr std::int64_t kBehindFrames = kChunkFrames;
    // Decoded ahead of it: what is left after the chunks behind.
    static constexpr std::int64_t kAheadFrames = (std::int64_t(kChunks) - 3) * kChunkFrames;

    // Opens an MP3 file, or takes one opened, and decodes its beginning.
    static Result<std::shared_ptr<AudioStream>> open(const std::filesystem::path& file);
    static Result<std::shared_ptr<AudioStream>> open(std::unique_ptr<Mp3Stream> decoder);
    ~AudioStream();

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    std::int64_t frames() const { return frames_; }
    std::size_t memoryBytes() const;

    // Reader side.
    struct Run {
        const std::int16_t* samples = nullptr;  // the samples of the frame asked for
        std::int64_t frames = 0;                // how many frames follow in this chunk, it included
    };
    // Reading goes on from `frame`, back to 0 after the last frame when
    // `loop`; chunks far from there are handed back.
    void readFrom(std::int64_t frame, bool loop);
    Run runAt(std::int64_t frame) const;

    // Decoder side: one chunk where reading will need one; false when none
    // is missing, none is free, or the file cannot be read.
    bool decodeAhead();
    // Decodes until `frame` is there or nothing more can be done (a reader
    // without a worker, which must have the frames now).
    void decodeUntilReady(std::int64_t frame);

private:
    struct Chunk {
        static constexpr std::int64_t kFree = -1;
        std::atomic<std::int64_t> first{kFree};
        std::int64_t count = 0;  // written before `first` is published
        std::vector<std::int16_t> samples;
    };

    explicit AudioStream(std::unique_ptr<Mp3Stream> decoder);
    bool nearReading(std::int64_t first, std::int64_t end, std::int64_t reading, bool loop) const;
    // The first frame from reading on (within the window ahead) that no chunk holds; -1 when none.
    std::int64_t firstMissing() const;
    Chunk* freeChunk();

    std::unique_ptr<Mp3Stream> decoder_;  // guarded by decoding_
    std::mutex decoding_;
    int channels_ = 0;
    int sampleRate_ = 0;
    std::int64_t frames_ = 0;
    std::atomic<std::int64_t> reading_{0};
    std::atomic<bool> loop_{false};
    std::atomic<bool> broken_{false};
    std::array<Chunk, kChunks> chunks_;
};

}  // namespace engine
