#pragma once
// The segments a voice has played and will play, oldest first, kept on the
// main thread to answer "where is this voice at mixer frame f" for frames the
// listener hears after the mixer has already moved on (the device latency).
// A new segment replaces every segment anchored at or after its own anchor.
#include <cstdint>
#include <vector>

#include "engine/audio/VoiceSegment.h"

namespace engine {

class VoiceTimeline {
public:
    explicit VoiceTimeline(const VoiceSegment& first) : segments_{first} {}

    void add(const VoiceSegment& segment) {
        std::erase_if(segments_, [&segment](const VoiceSegment& s) { return s.anchorFrame >= segment.anchorFrame; });
        segments_.push_back(segment);
    }
    const VoiceSegment& latest() const { return segments_.back(); }
    // The segment in effect at `frame`; the first one for earlier frames.
    const VoiceSegment& at(std::int64_t frame) const {
        for (auto it = segments_.rbegin(); it != segments_.rend(); ++it) {
            if (it->anchorFrame <= frame) return *it;
        }
        return segments_.front();
    }
    VoiceState stateAt(std::int64_t frame, std::int64_t clipFrames) const { return at(frame).at(frame, clipFrames); }
    // Drops segments that no frame at or after `frame` can need.
    void forgetBefore(std::int64_t frame) {
        std::size_t keep = 0;
        while (keep + 1 < segments_.size() && segments_[keep + 1].anchorFrame <= frame) ++keep;
        segments_.erase(segments_.begin(), segments_.begin() + std::ptrdiff_t(keep));
    }

private:
    std::vector<VoiceSegment> segments_;
};

}  // namespace engine
