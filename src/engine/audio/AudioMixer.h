#pragma once
// The software mixer: voices of decoded clips summed into interleaved stereo
// float at the output rate. It keeps no position of its own: each voice
// renders from its VoiceSegment, so a voice's position is a pure function of
// the mixer frame and never drifts from what the main thread computes.
// Gains move by ramps (full scale in kGainRampSeconds) so that volume changes
// never click.
//
// Not thread-safe: AudioSystem calls it under its lock. Render never
// allocates or frees: voices are added and removed only by the owner, and the
// owner holds its own reference to every clip a voice plays. A streamed clip
// is told at each render where its voice reads from, so its decoder works
// ahead of there; what is not decoded yet plays as silence, or, when the
// mixer decodes on demand (no device, so no worker), is decoded on the spot.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/ClipSource.h"
#include "engine/audio/VoiceSegment.h"

namespace engine {

class AudioMixer {
public:
    static constexpr double kGainRampSeconds = 0.01;

    explicit AudioMixer(int outputRate);

    int outputRate() const { return outputRate_; }
    // Frames rendered so far: the mixer frame the next render starts at.
    std::int64_t framesRendered() const { return framesRendered_; }

    std::uint32_t addChannel(float gain);
    void removeChannel(std::uint32_t channel);
    void setChannelGain(std::uint32_t channel, float gain);

    // The voice plays `clip` on `channel` as `segment` describes, scaled by `gain`.
    std::uint32_t addVoice(std::uint32_t channel, ClipSource clip, const VoiceSegment& segment, float gain = 1);
    void setSegment(std::uint32_t voice, const VoiceSegment& segment);
    void removeVoice(std::uint32_t voice);
    std::size_t voiceCount() const { return voices_.size(); }

    void setMasterGain(float gain) { master_.target = gain < 0 ? 0 : gain; }
    // Streamed clips are decoded by the rendering thread itself as it reads them.
    void setDecodeOnDemand(bool onDemand) { decodeOnDemand_ = onDemand; }

    // Writes `frames` stereo frames (2 floats each) to `out`.
    void render(float* out, int frames);
    // Moves on as rendering this many frames would, mixing nothing: the
    // headless clock, where no one listens.
    void renderSilently(std::int64_t frames);

private:
    struct Gain {
        float current = 1;
        float target = 1;
        // The gain at the end of `frames` frames, at most full scale per ramp.
        float after(int frames, double rampFrames) const;
    };
    struct Channel {
        std::uint32_t id;
        Gain gain;
        float startGain = 1;
        float endGain = 1;
    };
    struct Voice {
        std::uint32_t id;
        std::uint32_t channel;
        ClipSource clip;
        VoiceSegment segment;
        float gain;
    };

    Channel* findChannel(std::uint32_t id);
    void mixVoice(const Voice& voice, const Channel& channel, float* out, int frames) const;
    // The run of frames from `frame` on, decoded now when decoding on demand.
    AudioStream::Run runAt(const ClipSource& clip, std::int64_t frame) const;

    int outputRate_;
    double rampFrames_;
    std::int64_t framesRendered_ = 0;
    std::uint32_t nextChannel_ = 1;
    std::uint32_t nextVoice_ = 1;
    Gain master_;
    bool decodeOnDemand_ = false;
    std::vector<Channel> channels_;
    std::vector<Voice> voices_;
};

}  // namespace engine
