#pragma once
// One stretch of a voice's timeline: from mixer frame `anchorFrame` on, the
// clip position is anchorPosition + (frame - anchorFrame) * step, in clip
// frames with 32 fractional bits. The mixer renders from it and the main
// thread reads playback times from it with the same integer arithmetic, so
// what the game reads is exactly what is played, sample for sample, and two
// voices with equal segments stay locked together.
#include <cstdint>
#include <limits>

#include "engine/math/ClampedNumber.h"

namespace engine {

constexpr int kPositionFractionBits = 32;
constexpr std::int64_t kPositionOne = std::int64_t(1) << kPositionFractionBits;
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

enum class VoicePhase { Waiting, Running, Held, Ended };

struct VoiceState {
    VoicePhase phase;
    std::int64_t position;  // clip frames, 32 fractional bits
};

struct VoiceSegment {
    std::int64_t anchorFrame = 0;
    std::int64_t anchorPosition = 0;
    std::int64_t step = kPositionOne;  // clip frames per mixer frame
    std::int64_t endFrame = kNever;    // scheduled end
    bool advancing = true;             // false: paused, held at anchorPosition
    bool loop = false;

    // Where the voice stands at mixer frame `frame` for a clip of
    // `clipFrames` frames. Before the anchor a voice waits at its anchor
    // position; a non-looping voice ends held at the clip's length, and a
    // scheduled end holds it where it was then.
    VoiceState at(std::int64_t frame, std::int64_t clipFrames) const {
        const std::int64_t length = clipFrames * kPositionOne;
        if (frame >= endFrame) return {VoicePhase::Ended, playedTo(endFrame, length).position};
        if (frame < anchorFrame) return {advancing ? VoicePhase::Waiting : VoicePhase::Held, anchorPosition};
        if (!advancing) return {VoicePhase::Held, anchorPosition};
        return playedTo(frame, length);
    }

private:
    VoiceState playedTo(std::int64_t frame, std::int64_t length) const {
        if (length <= 0) return {VoicePhase::Ended, 0};
        if (!advancing || frame <= anchorFrame) return {VoicePhase::Running, anchorPosition};
        const __int128 raw = __int128(anchorPosition) + __int128(frame - anchorFrame) * step;
        if (loop) return {VoicePhase::Running, std::int64_t(raw % length)};
        if (raw >= length) return {VoicePhase::Ended, length};
        return {VoicePhase::Running, std::int64_t(raw)};
    }
};

// The step of a clip at `clipRate` played at `pitch` on a mixer at `outputRate`.
inline std::int64_t stepFor(int clipRate, int outputRate, double pitch) {
    if (outputRate <= 0 || pitch <= 0) return 0;
    return clampedInteger<std::int64_t>(double(clipRate) / outputRate * pitch * double(kPositionOne) + 0.5, "Voice step");
}

}  // namespace engine
