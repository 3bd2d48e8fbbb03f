#pragma once
// What a voice plays: samples decoded whole (ClipSamples) or a long track
// decoded ahead (AudioStream). Both are read the same way: by the run of
// frames from a given frame on that lies together in memory. Cheap to copy;
// two sources are equal when they are the same samples or the same stream.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/audio/AudioStream.h"
#include "engine/audio/ClipSamples.h"

namespace engine {

class ClipSource {
public:
    ClipSource() = default;
    ClipSource(std::nullptr_t) {}
    ClipSource(std::shared_ptr<const ClipSamples> whole) : whole_(std::move(whole)) {}
    ClipSource(std::shared_ptr<AudioStream> stream) : stream_(std::move(stream)) {}

    explicit operator bool() const { return whole_ || stream_; }
    bool operator==(const ClipSource& other) const { return identity() == other.identity(); }
    const void* identity() const { return whole_ ? static_cast<const void*>(whole_.get()) : stream_.get(); }

    int channels() const { return whole_ ? whole_->channels : stream_ ? stream_->channels() : 0; }
    int sampleRate() const { return whole_ ? whole_->sampleRate : stream_ ? stream_->sampleRate() : 0; }
    std::int64_t frames() const { return whole_ ? whole_->frames() : stream_ ? stream_->frames() : 0; }
    AudioStream* stream() const { return stream_.get(); }
    const std::shared_ptr<AudioStream>& sharedStream() const { return stream_; }

    // The frames from `frame` on that lie together in memory: the rest of a
    // whole clip, or the rest of one decoded chunk; none when not decoded.
    AudioStream::Run runAt(std::int64_t frame) const {
        if (stream_) return stream_->runAt(frame);
        if (!whole_ || frame < 0 || frame >= whole_->frames()) return {};
        return {whole_->samples.data() + std::size_t(frame) * std::size_t(whole_->channels), whole_->frames() - frame};
    }

private:
    std::shared_ptr<const ClipSamples> whole_;
    std::shared_ptr<AudioStream> stream_;
};

}  // namespace engine
