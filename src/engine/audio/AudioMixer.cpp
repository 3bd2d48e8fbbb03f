#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSampleScale = 1.0f / 32768.0f;
// Gains ramp in steps of this many frames when nothing is mixed.
constexpr int kSilentChunkFrames = 4096;

}  // namespace

AudioMixer::AudioMixer(int outputRate)
    : outputRate_(outputRate > 0 ? outputRate : 48000), rampFrames_(kGainRampSeconds * outputRate_) {
    channels_.reserve(64);
    voices_.reserve(128);
}

float AudioMixer::Gain::after(int frames, double rampFrames) const {
    const float maxChange = static_cast<float>(frames / rampFrames);
    if (target > current) return std::min(target, current + maxChange);
    return std::max(target, current - maxChange);
}

std::uint32_t AudioMixer::addChannel(float gain) {
    Channel channel{nextChannel_++, {}, 0, 0};
    channel.gain.current = channel.gain.target = std::max(0.0f, gain);
    channels_.push_back(channel);
    return channel.id;
}

void AudioMixer::removeChannel(std::uint32_t channel) {
    std::erase_if(voices_, [channel](const Voice& voice) { return voice.channel == channel; });
    std::erase_if(channels_, [channel](const Channel& c) { return c.id == channel; });
}

void AudioMixer::setChannelGain(std::uint32_t channel, float gain) {
    if (Channel* found = findChannel(channel)) found->gain.target = std::max(0.0f, gain);
}

std::uint32_t AudioMixer::addVoice(std::uint32_t channel, std::shared_ptr<const ClipSamples> samples,
                              const VoiceSegment& segment, float gain) {
    const std::uint32_t id = nextVoice_++;
    voices_.push_back(Voice{id, channel, std::move(samples), segment, std::max(0.0f, gain)});
    return id;
}

void AudioMixer::setSegment(std::uint32_t voice, const VoiceSegment& segment) {
    for (Voice& v : voices_) {
        if (v.id == voice) v.segment = segment;
    }
}

void AudioMixer::removeVoice(std::uint32_t voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

AudioMixer::Channel* AudioMixer::findChannel(std::uint32_t id) {
    for (Channel& channel : channels_) {
        if (channel.id == id) return &channel;
    }
    return nullptr;
}

void AudioMixer::render(float* out, int frames) {
    std::fill(out, out + std::size_t(frames) * 2, 0.0f);
    if (frames <= 0) return;
    for (Channel& channel : channels_) {
        channel.startGain = channel.gain.current;
        channel.endGain = channel.gain.after(frames, rampFrames_);
        channel.gain.current = channel.endGain;
    }
    for (const Voice& voice : voices_) {
        for (const Channel& channel : channels_) {
            if (channel.id == voice.channel) {
                mixVoice(voice, channel, out, frames);
                break;
            }
        }
    }
    const float masterStart = master_.current;
    master_.current = master_.after(frames, rampFrames_);
    const float masterSlope = (master_.current - masterStart) / frames;
    for (int i = 0; i < frames; ++i) {
        const float gain = masterStart + masterSlope * i;
        out[2 * i] = std::clamp(out[2 * i] * gain, -1.0f, 1.0f);
        out[2 * i + 1] = std::clamp(out[2 * i + 1] * gain, -1.0f, 1.0f);
    }
    framesRendered_ += frames;
}

// Nobody listens, so no sample is mixed: only what a render would change
// moves on (gain ramps and the frame count), and voices' positions follow
// from their segments as always.
void AudioMixer::renderSilently(std::int64_t frames) {
    while (frames > 0) {
        const int chunk = static_cast<int>(std::min<std::int64_t>(frames, kSilentChunkFrames));
        for (Channel& channel : channels_) channel.gain.current = channel.gain.after(chunk, rampFrames_);
        master_.current = master_.after(chunk, rampFrames_);
        framesRendered_ += chunk;
        frames -= chunk;
    }
}

// Linear interpolation between neighbouring clip frames; the last frame of a
// looping clip blends into its first.
void AudioMixer::mixVoice(const Voice& voice, const Channel& channel, float* out, int frames) const {
    const ClipSamples& clip = *voice.samples;
    const VoiceSegment& segment = voice.segment;
    const std::int64_t clipFrames = clip.frames();
    if (clipFrames <= 0 || !segment.advancing) return;
    const std::int64_t first = framesRendered_;
    const std::int64_t begin = std::max(first, segment.anchorFrame);
    const std::int64_t end = std::min(first + frames, segment.endFrame);
    if (begin >= end) return;

    const VoiceState start = segment.at(begin, clipFrames);
    if (start.phase != VoicePhase::Running) return;
    const std::int64_t length = clipFrames * kPositionOne;
    const std::int16_t* data = clip.samples.data();
    const bool stereo = clip.channels == 2;
    const float startGain = channel.startGain * voice.gain * kSampleScale;
    const float gainSlope = (channel.endGain - channel.startGain) * voice.gain * kSampleScale / frames;
    std::int64_t position = start.position;
    for (std::int64_t frame = begin; frame < end; ++frame) {
        if (position >= length) {
            if (!segment.loop) break;
            position %= length;
        }
        const std::int64_t index = position >> kPositionFractionBits;
        std::int64_t next = index + 1;
        if (next >= clipFrames) next = segment.loop ? 0 : index;
        const float fraction = float(position & (kPositionOne - 1)) * (1.0f / float(kPositionOne));
        const std::int64_t offset = frame - first;
        const float gain = startGain + gainSlope * float(offset);
        float left;
        float right;
        if (stereo) {
            const float l0 = data[2 * index], l1 = data[2 * next];
            const float r0 = data[2 * index + 1], r1 = data[2 * next + 1];
            left = l0 + (l1 - l0) * fraction;
            right = r0 + (r1 - r0) * fraction;
        } else {
            const float m0 = data[index], m1 = data[next];
            left = right = m0 + (m1 - m0) * fraction;
        }
        out[2 * offset] += left * gain;
        out[2 * offset + 1] += right * gain;
        position += segment.step;
    }
}

}  // namespace engine
