/*
 * Sums voices into a stereo buffer, channel by channel gain and then master gain. Each render()
 * first fixes every channel's gain at the buffer's start and end, lets mixVoice() add each voice
 * along that ramp, then applies the master ramp, clamps, and advances the frame count. That count
 * is the clock the voices' segments are measured against, so it must move only after the voices
 * are mixed. renderSilently() moves the same gains and clock without touching samples.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Maps 16-bit samples to floats: -32768 becomes -1.0.
constexpr float kSampleScale = 1.0f / 32768.0f;
// Gains ramp in steps of this many frames when nothing is mixed.
constexpr int kSilentChunkFrames = 4096;

}  // namespace

AudioMixer::AudioMixer(int outputRate)
    : outputRate_(outputRate > 0 ? outputRate : 48000), rampFrames_(kGainRampSeconds * outputRate_) {
    channels_.reserve(64);
    voices_.reserve(128);
}

// Moves linearly towards the target and stops on it. At 48000 Hz a ramp is 480 frames, so 120
// frames change the gain by at most 0.25: from 0 towards 1 gives 0.25, from 0 towards 0.1 gives
// 0.1.
float AudioMixer::Gain::after(int frames, double rampFrames) const {
    const float maxChange = static_cast<float>(frames / rampFrames);
    if (target > current) return std::min(target, current + maxChange);
    return std::max(target, current - maxChange);
}

std::uint32_t AudioMixer::addChannel(float gain) {
    Channel channel{nextChannel_++, {}, 0, 0};
    // A new channel starts at its gain with no ramp; later changes only move the target.
    channel.gain.current = channel.gain.target = std::max(0.0f, gain);
    channels_.push_back(channel);
    return channel.id;
}

void AudioMixer::removeChannel(std::uint32_t channel) {
    // The channel's voices go with it; left behind, they would stay in the list, and render()
    // would find no channel to mix them on.
    std::erase_if(voices_, [channel](const Voice& voice) { return voice.channel == channel; });
    std::erase_if(channels_, [channel](const Channel& c) { return c.id == channel; });
}

void AudioMixer::setChannelGain(std::uint32_t channel, float gain) {
    if (Channel* found = findChannel(channel)) found->gain.target = std::max(0.0f, gain);
}

std::uint32_t AudioMixer::addVoice(std::uint32_t channel, ClipSource clip, const VoiceSegment& segment, float gain) {
    const std::uint32_t id = nextVoice_++;
    voices_.push_back(Voice{id, channel, std::move(clip), segment, std::max(0.0f, gain)});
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
        // Worked out once per buffer, so all voices on a channel follow the same ramp, and a
        // channel without voices still ramps.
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
        // The last frame stops one step short of the end gain, which is where the next buffer
        // starts.
        const float gain = masterStart + masterSlope * i;
        // Voices add up without limit, so the sum is clamped only here, after the master gain has
        // had its chance to bring it down.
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
        // Gain::after() takes an int, so a long span is cut up: 10000 frames pass as 4096, 4096
        // and 1808.
        const int chunk = static_cast<int>(std::min<std::int64_t>(frames, kSilentChunkFrames));
        for (Channel& channel : channels_) channel.gain.current = channel.gain.after(chunk, rampFrames_);
        master_.current = master_.after(chunk, rampFrames_);
        framesRendered_ += chunk;
        frames -= chunk;
    }
}

AudioStream::Run AudioMixer::runAt(const ClipSource& clip, std::int64_t frame) const {
    AudioStream::Run run = clip.runAt(frame);
    // An empty run means the frame is not decoded yet; on demand, it is decoded here and asked for
    // again. Otherwise the empty run goes back to the caller.
    if (run.frames == 0 && decodeOnDemand_ && clip.stream()) {
        clip.stream()->decodeUntilReady(frame);
        run = clip.runAt(frame);
    }
    return run;
}

// Linear interpolation between neighbouring clip frames; the last frame of a
// looping clip blends into its first. Samples are read a run at a time (the
// whole clip, or a decoded chunk of a stream); a frame not decoded is silent.
void AudioMixer::mixVoice(const Voice& voice, const Channel& channel, float* out, int frames) const {
    const ClipSource& clip = voice.clip;
    const VoiceSegment& segment = voice.segment;
    const std::int64_t clipFrames = clip.frames();
    if (clipFrames <= 0 || !segment.advancing) return;
    const std::int64_t first = framesRendered_;
    // The part of this buffer the voice covers. With the buffer at frame 1000, 480 frames long,
    // and a segment from 1200 to 1300, only output frames 200 to 299 are written.
    const std::int64_t begin = std::max(first, segment.anchorFrame);
    const std::int64_t end = std::min(first + frames, segment.endFrame);
    if (begin >= end) return;

    const VoiceState start = segment.at(begin, clipFrames);
    if (start.phase != VoicePhase::Running) return;
    // The stream learns the read position before any of its frames are asked for.
    if (AudioStream* stream = clip.stream()) stream->readFrom(start.position >> kPositionFractionBits, segment.loop);
    const std::int64_t length = clipFrames * kPositionOne;
    const int channels = clip.channels();
    const bool stereo = channels == 2;
    const float startGain = channel.startGain * voice.gain * kSampleScale;
    // The slope is per output frame from the buffer's start, not the voice's, so a voice starting
    // midway joins the channel's ramp at the right point.
    const float gainSlope = (channel.endGain - channel.startGain) * voice.gain * kSampleScale / frames;
    AudioStream::Run run;
    std::int64_t runFirst = 0;  // the clip frame run.samples starts at
    std::int64_t position = start.position;
    for (std::int64_t frame = begin; frame < end; ++frame, position += segment.step) {
        if (position >= length) {
            if (!segment.loop) break;
            // The remainder keeps the fraction past the end, so looping does not shift the pitch
            // or timing, and it holds even when one step spans more than the clip.
            position %= length;
        }
        const std::int64_t index = position >> kPositionFractionBits;
        // Fetches a run when the index leaves the current one, either forwards or back to the
        // start after a loop.
        if (index < runFirst || index >= runFirst + run.frames) {
            run = runAt(clip, index);
            runFirst = index;
            // The position still advances over a missing frame, so the voice stays in time and
            // resumes where it should be; the empty run makes the next frame ask again.
            if (run.frames == 0) continue;
        }
        std::int64_t next = index + 1;
        if (next >= clipFrames) next = segment.loop ? 0 : index;
        const std::int16_t* here = run.samples + (index - runFirst) * channels;
        const std::int16_t* after = here;
        // The neighbour may lie in the next chunk, or at the clip's start when looping. If it is
        // not decoded, the current sample is held instead.
        if (next >= runFirst && next < runFirst + run.frames) {
            after = run.samples + (next - runFirst) * channels;
        } else if (const AudioStream::Run beyond = runAt(clip, next); beyond.frames > 0) {
            after = beyond.samples;
        }
        // The position's low bits say how far it is between two frames: halfway between samples
        // 100 and 300 gives 200.
        const float fraction = float(position & (kPositionOne - 1)) * (1.0f / float(kPositionOne));
        const std::int64_t offset = frame - first;
        const float gain = startGain + gainSlope * float(offset);
        float left;
        float right;
        if (stereo) {
            left = here[0] + (after[0] - here[0]) * fraction;
            right = here[1] + (after[1] - here[1]) * fraction;
        } else {
            left = right = here[0] + (after[0] - here[0]) * fraction;
        }
        out[2 * offset] += left * gain;
        out[2 * offset + 1] += right * gain;
    }
}

}  // namespace engine
