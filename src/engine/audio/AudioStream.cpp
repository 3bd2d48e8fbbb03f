/*
 * Decodes an MP3 track piece by piece into a fixed set of chunks and hands out the decoded samples
 * by frame number. The reader moves the window with readFrom, which frees chunks lying outside it;
 * decodeAhead asks firstMissing for the next gap, fills a free chunk and publishes it, and runAt
 * finds it by its range. The two sides meet in the atomic chunk ranges, the reading position and
 * the loop flag. After a failed seek or read, broken_ ends decoding for good, while chunks already
 * published stay readable.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>

#include "engine/audio/Mp3Stream.h"
#include "engine/log/Log.h"

namespace engine {

Result<std::shared_ptr<AudioStream>> AudioStream::open(const std::filesystem::path& file) {
    Result<std::unique_ptr<Mp3Stream>> decoder = Mp3Stream::open(file);
    if (!decoder) return Error{decoder.error()};
    return open(std::move(decoder.value()));
}

Result<std::shared_ptr<AudioStream>> AudioStream::open(std::unique_ptr<Mp3Stream> decoder) {
    // Copied before the decoder is moved away, because the error below still needs it.
    const std::string name = decoder->name();
    auto stream = std::shared_ptr<AudioStream>(new AudioStream(std::move(decoder)));
    // One chunk only: the rest is decoded by whoever reads (the streaming
    // worker, or the mixer itself), so opening a track costs a frame little.
    stream->decodeAhead();
    if (stream->broken_) return Error{"cannot decode " + name};
    return stream;
}

AudioStream::AudioStream(std::unique_ptr<Mp3Stream> decoder)
    : decoder_(std::move(decoder)),
      channels_(decoder_->channels()),
      sampleRate_(decoder_->sampleRate()),
      frames_(decoder_->frames()) {
    for (Chunk& chunk : chunks_) chunk.samples.resize(std::size_t(kChunkFrames) * std::size_t(channels_));
}

AudioStream::~AudioStream() = default;

std::size_t AudioStream::memoryBytes() const {
    return kChunks * std::size_t(kChunkFrames) * std::size_t(channels_) * sizeof(std::int16_t);
}

// Whether frames [first, end) are within reach of reading: behind it by at
// most kBehindFrames, or ahead of it by less than kAheadFrames (counting on
// past the end from 0 when looping).
bool AudioStream::nearReading(std::int64_t first, std::int64_t end, std::int64_t reading, bool loop) const {
    // Needed when looping: counted round the track, a chunk that holds reading starts nearly a
    // whole track ahead of it and could be handed back while in use.
    if (first <= reading && reading < end) return true;
    if (!loop) return end > reading - kBehindFrames && first < reading + kAheadFrames;
    // Counts frames forward from one point to the other, round the end. In a track of 1000000
    // frames read at 995000, a chunk starting at 0 is 5000 ahead, so it is kept.
    const auto ahead = [this](std::int64_t from, std::int64_t to) { return ((to - from) % frames_ + frames_) % frames_; };
    return ahead(reading, first) < kAheadFrames || ahead(end, reading) < kBehindFrames;
}

void AudioStream::readFrom(std::int64_t frame, bool loop) {
    reading_.store(frame, std::memory_order_relaxed);
    loop_.store(loop, std::memory_order_relaxed);
    for (Chunk& chunk : chunks_) {
        const std::int64_t first = chunk.first.load(std::memory_order_acquire);
        if (first == Chunk::kFree || nearReading(first, first + chunk.count, frame, loop)) continue;
        chunk.first.store(Chunk::kFree, std::memory_order_release);
    }
}

AudioStream::Run AudioStream::runAt(std::int64_t frame) const {
    for (const Chunk& chunk : chunks_) {
        const std::int64_t first = chunk.first.load(std::memory_order_acquire);
        if (first == Chunk::kFree || frame < first || frame >= first + chunk.count) continue;
        return {chunk.samples.data() + std::size_t(frame - first) * std::size_t(channels_), first + chunk.count - frame};
    }
    return {};
}

// Steps from run to run, not frame by frame. The count of covered frames bounds the walk, so a
// looping track shorter than the window goes round until the window is full.
std::int64_t AudioStream::firstMissing() const {
    const std::int64_t reading = reading_.load(std::memory_order_relaxed);
    const bool loop = loop_.load(std::memory_order_relaxed);
    std::int64_t at = std::clamp<std::int64_t>(reading, 0, frames_);
    for (std::int64_t covered = 0; covered < kAheadFrames;) {
        if (at >= frames_) {
            if (!loop) return -1;
            at = 0;
        }
        const Run run = runAt(at);
        if (run.frames == 0) return at;
        covered += run.frames;
        at += run.frames;
    }
    return -1;
}

AudioStream::Chunk* AudioStream::freeChunk() {
    for (Chunk& chunk : chunks_) {
        if (chunk.first.load(std::memory_order_acquire) == Chunk::kFree) return &chunk;
    }
    return nullptr;
}

bool AudioStream::decodeAhead() {
    std::lock_guard lock(decoding_);
    if (broken_) return false;
    const std::int64_t missing = firstMissing();
    if (missing < 0) return false;
    Chunk* chunk = freeChunk();
    if (!chunk) return false;
    if (decoder_->position() != missing && !decoder_->seek(missing)) {
        Log::error("A streamed track cannot seek to frame " + std::to_string(missing) + "; it goes silent");
        broken_ = true;
        return false;
    }
    // The last chunk is shorter: with 20000 frames in the track and 16384 the first missing, 3616
    // are asked for.
    const std::int64_t wanted = std::min(kChunkFrames, frames_ - missing);
    const std::int64_t read = decoder_->read(std::span(chunk->samples.data(), std::size_t(wanted * channels_)));
    if (read <= 0) {
        broken_ = true;
        return false;
    }
    // A short read is published as it is; firstMissing then finds the gap behind it.
    chunk->count = read;
    chunk->first.store(missing, std::memory_order_release);
    return true;
}

// decodeAhead follows the stored reading position, not this frame, so readFrom has to come first
// with a position near it.
void AudioStream::decodeUntilReady(std::int64_t frame) {
    while (runAt(frame).frames == 0 && decodeAhead()) {
    }
}

}  // namespace engine
