/*
 * Keeps the channels and voices of the game's sounds, passes their changes to the mixer and works
 * out which frame is heard now. Each public call goes to State, which locks the mutex where it
 * touches the mixer, since a device renders from its own callback. Changes take hold at the
 * mixer's written frame, while playback times are read at the heard frame, which lies behind it
 * with a device. Each voice therefore keeps a timeline of its segments beside the one given to the
 * mixer. advance has to run once per game frame: it moves the heard frame and drops finished
 * one-shots.
 */
#include "engine/audio/AudioSystem.h"

#include <array>
#include <map>
#include <mutex>
#include <vector>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioStreamer.h"
#include "engine/audio/ClipLoader.h"
#include "engine/audio/DeviceClock.h"
#include "engine/audio/VoiceTimeline.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// A voice scheduled for later counts as sounding, so it reports as playing and can be paused; a
// held or ended one does not.
bool sounding(VoicePhase phase) { return phase == VoicePhase::Waiting || phase == VoicePhase::Running; }

}  // namespace

struct AudioSystem::State : AudioOutput::Renderer {
    // One playing of a clip. The mixer renders it under mixerVoice, and the timeline answers where
    // it is at a given output frame, including frames written earlier but heard only now.
    struct Voice {
        std::uint32_t mixerVoice;
        ClipSource samples;
        VoiceTimeline timeline;
        VoiceState stateAt(std::int64_t frame) const { return timeline.stateAt(frame, samples.frames()); }
    };
    // Settings outlive the voices: they are kept here and applied to whatever starts next. A
    // finished main voice stays in place until it is replaced, stopped or its clip goes, so the
    // playback time can hold at the end.
    struct Channel {
        std::uint32_t mixerChannel = 0;
        ClipSource clip;
        float volume = 1;
        bool mute = false;
        double pitch = 1;
        bool loop = false;
        std::optional<Voice> main;
        std::vector<Voice> oneShots;
        std::int64_t cue = 0;  // where the next start begins, 32 fractional bits
    };

    explicit State(std::unique_ptr<AudioOutput> output);
    ~State() override;

    int outputRate() const { return mixer->outputRate(); }
    void renderDevice(float* out, int frames) override;
    void advance(double unscaledDeltaSeconds);
    void takeDeviceCallbacks();
    void renderWithoutDevice(std::int64_t frames);
    void forgetFinishedVoices();
    double dspTime() const;
    void setListenerVolume(float volume);
    std::size_t voiceCount() const;
    void releaseClip(const ClipSource& clip);
    ChannelId createChannel();
    void destroyChannel(ChannelId channel);
    Channel* find(ChannelId channel);
    const Channel* find(ChannelId channel) const;
    std::int64_t stepOf(const Channel& channel, const ClipSource& samples) const;
    std::int64_t frameOfDspTime(double seconds) const;
    void changeSegment(Voice& voice, const VoiceSegment& segment);
    void followReading(const Voice& voice);
    void removeVoice(Voice& voice);
    void applyGain(const Channel& channel);
    void setClip(ChannelId channel, ClipSource clip);
    void setVolume(ChannelId channel, float volume);
    void setMute(ChannelId channel, bool mute);
    void setPitch(ChannelId channel, double pitch);
    void setLoop(ChannelId channel, bool loop);
    void startLocked(Channel& channel, std::int64_t startFrame);
    void resumeLocked(Channel& channel, Voice& voice, std::int64_t frame);
    void playTogether(std::span<const ChannelId> channels, std::optional<double> startDspTime);
    void pause(ChannelId channel);
    void unpause(ChannelId channel);
    void stop(ChannelId channel);
    void playOneShot(ChannelId channel, ClipSource clip, float volumeScale);
    void setScheduledEnd(ChannelId channel, double dspTime);
    bool isPlaying(ChannelId channel) const;
    double time(ChannelId channel) const;
    std::int64_t timeSamples(ChannelId channel) const;
    void setTime(ChannelId channel, double seconds);

    mutable std::mutex mutex;  // guards mixer and callbacks
    std::unique_ptr<AudioMixer> mixer;
    std::unique_ptr<AudioOutput> device;
    std::unique_ptr<AudioStreamer> streamer;  // with a device only
    std::optional<DeviceClock> deviceClock;
    std::array<DeviceClock::Callback, 256> callbacks{};
    std::size_t callbackCount = 0;
    std::int64_t headlessNanos = 0;
    // The output frame the listener hears. Only advance writes it, so playback times read between
    // two advances agree with one another.
    std::int64_t heard = 0;
    float listenerVolume = 1;
    std::map<ChannelId, Channel> channels;
    ChannelId nextChannel = 1;
    ClipLoader loader;
    std::vector<DeviceCallbackTime> recentCallbacks;
    OutputTap tap;
    std::vector<float> tapBuffer;
};

AudioSystem::State::State(std::unique_ptr<AudioOutput> output) : device(std::move(output)) {
    mixer = std::make_unique<AudioMixer>(device ? device->rate() : kHeadlessRate);
    // Without a device there is no streamer thread, so the mixer has to decode streamed clips
    // itself.
    mixer->setDecodeOnDemand(!device);
    if (device) {
        streamer = std::make_unique<AudioStreamer>();
        deviceClock.emplace(device->rate(), device->bufferFrames(), device->latencyFrames());
        Log::info("Audio device: " + std::to_string(device->rate()) + " Hz, " +
                  std::to_string(device->bufferFrames()) + " frames a buffer");
        // Started last, because its callback renders through the mixer made above.
        device->start(*this);
    }
}

AudioSystem::State::~State() {
    // Closed before any member is destroyed, since the device's callback uses the mixer and the
    // mutex of this object.
    if (device) device->close();
    streamer.reset();
}

void AudioSystem::State::renderDevice(float* out, int frames) {
    // Read before taking the lock, so that waiting for the game's thread does not shift the time
    // stamped on this buffer.
    const double now = device->now();
    std::lock_guard lock(mutex);
    const std::int64_t first = mixer->framesRendered();
    mixer->render(out, frames);
    // When the game has not collected callbacks for 256 buffers, the oldest is dropped and the
    // rest move down, which keeps the latest timings in order.
    if (callbackCount == callbacks.size()) {
        std::move(callbacks.begin() + 1, callbacks.end(), callbacks.begin());
        --callbackCount;
    }
    callbacks[callbackCount++] = {now, first};
}

void AudioSystem::State::advance(double unscaledDeltaSeconds) {
    if (device) {
        takeDeviceCallbacks();
        heard = deviceClock->heardFrame(device->now());
    } else {
        // Time is summed in whole nanoseconds, so rounding to frames does not pile up from one
        // call to the next. A negative delta counts as zero.
        headlessNanos += std::llround(std::max(0.0, unscaledDeltaSeconds) * 1e9);
        // Seconds and remainder are converted apart, because nanoseconds times a rate of 48000
        // would overflow 64 bits after about 53 hours. At that rate 1.5 s gives 48000 + 24000 =
        // 72000 frames.
        const std::int64_t target = headlessNanos / 1000000000 * outputRate() +
                                    headlessNanos % 1000000000 * outputRate() / 1000000000;
        std::lock_guard lock(mutex);
        renderWithoutDevice(target - mixer->framesRendered());
        // Nothing is buffered without a device, so what is rendered counts as heard at once.
        heard = mixer->framesRendered();
    }
    forgetFinishedVoices();
}

// Runs with the mutex held, and so does the tap: it must not call back into a method that locks
// the mutex. Without a tap no samples are handed out, but the mixer still moves on by the same
// number of frames.
void AudioSystem::State::renderWithoutDevice(std::int64_t frames) {
    if (!tap) {
        mixer->renderSilently(frames);
        return;
    }
    constexpr std::int64_t kChunk = 4096;
    tapBuffer.resize(std::size_t(kChunk) * 2);
    while (frames > 0) {
        // 10000 frames go out as 4096, 4096 and 1808, each with two samples a frame.
        const int chunk = int(std::min(frames, kChunk));
        mixer->render(tapBuffer.data(), chunk);
        tap(std::span<const float>(tapBuffer.data(), std::size_t(chunk) * 2));
        frames -= chunk;
    }
}

// Copies the callbacks out under the lock and feeds the clock after it, so the audio callback is
// held up only for the copy. The list of recent callbacks is replaced each time, not added to.
void AudioSystem::State::takeDeviceCallbacks() {
    std::array<DeviceClock::Callback, 256> taken{};
    std::size_t count = 0;
    {
        std::lock_guard lock(mutex);
        count = callbackCount;
        std::copy_n(callbacks.begin(), count, taken.begin());
        callbackCount = 0;
    }
    recentCallbacks.clear();
    for (std::size_t i = 0; i < count; ++i) {
        deviceClock->add(taken[i]);
        recentCallbacks.push_back({taken[i].seconds, taken[i].frame});
    }
}

// Tests one-shots at the heard frame, not the written one: a voice rendered to its end may still
// have sound on the way to the listener. The main voice is kept even when ended; only its segments
// from before the heard frame are forgotten.
void AudioSystem::State::forgetFinishedVoices() {
    std::lock_guard lock(mutex);
    for (auto& [id, channel] : channels) {
        // Ended where the listener is, so long since rendered to its end.
        std::erase_if(channel.oneShots, [&](Voice& voice) {
            if (voice.stateAt(heard).phase != VoicePhase::Ended) return false;
            mixer->removeVoice(voice.mixerVoice);
            return true;
        });
        for (Voice& voice : channel.oneShots) voice.timeline.forgetBefore(heard);
        if (channel.main) channel.main->timeline.forgetBefore(heard);
    }
}

// Counts frames written, not heard. With a device it therefore moves a buffer at a time and runs
// ahead of heardFrame, which makes it the clock for scheduling.
double AudioSystem::State::dspTime() const {
    std::lock_guard lock(mutex);
    return double(mixer->framesRendered()) / outputRate();
}

void AudioSystem::State::setListenerVolume(float volume) {
    listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    std::lock_guard lock(mutex);
    mixer->setMasterGain(listenerVolume);
}

std::size_t AudioSystem::State::voiceCount() const {
    std::lock_guard lock(mutex);
    return mixer->voiceCount();
}

// Takes the clip out of every channel: voices playing it are removed at once, one-shots included,
// and a channel set to it is left without a clip. Voices of other clips go on.
void AudioSystem::State::releaseClip(const ClipSource& samples) {
    std::lock_guard lock(mutex);
    for (auto& [id, channel] : channels) {
        if (channel.main && channel.main->samples == samples) {
            removeVoice(*channel.main);
            channel.main.reset();
            channel.cue = 0;
        }
        std::erase_if(channel.oneShots, [&](Voice& voice) {
            if (!(voice.samples == samples)) return false;
            removeVoice(voice);
            return true;
        });
        if (channel.clip == samples) channel.clip = {};
    }
}

AudioSystem::ChannelId AudioSystem::State::createChannel() {
    std::lock_guard lock(mutex);
    // Ids start at 1 and are not reused, so an id kept after its channel is destroyed finds
    // nothing, and the calls here then do nothing or give a zero result.
    const ChannelId id = nextChannel++;
    channels[id].mixerChannel = mixer->addChannel(1.0f);
    return id;
}

void AudioSystem::State::destroyChannel(ChannelId channel) {
    Channel removed;  // freed after the lock is released
    std::lock_guard lock(mutex);
    auto found = channels.find(channel);
    if (found == channels.end()) return;
    mixer->removeChannel(found->second.mixerChannel);
    removed = std::move(found->second);
    channels.erase(found);
}

AudioSystem::State::Channel* AudioSystem::State::find(ChannelId channel) {
    auto found = channels.find(channel);
    return found == channels.end() ? nullptr : &found->second;
}

const AudioSystem::State::Channel* AudioSystem::State::find(ChannelId channel) const {
    auto found = channels.find(channel);
    return found == channels.end() ? nullptr : &found->second;
}

// The step depends on the clip's own rate as well as the pitch, so it is worked out for each
// voice: a one-shot may have another rate than the main clip.
std::int64_t AudioSystem::State::stepOf(const Channel& channel, const ClipSource& samples) const {
    return stepFor(samples.sampleRate(), outputRate(), channel.pitch);
}

// A time already written cannot be changed, so it becomes the next frame to render. At 48000 Hz,
// 2.0 s is frame 96000, but 100000 if that many are rendered. Call with the mutex held.
std::int64_t AudioSystem::State::frameOfDspTime(double seconds) const {
    return std::max(mixer->framesRendered(), std::int64_t(std::llround(seconds * outputRate())));
}

// The one way to change a voice that is already playing. Timeline and mixer get the same segment;
// if only one had it, the time reported would part from the sound. Call with the mutex held.
void AudioSystem::State::changeSegment(Voice& voice, const VoiceSegment& segment) {
    voice.timeline.add(segment);
    mixer->setSegment(voice.mixerVoice, segment);
    followReading(voice);
}

// A streamed clip is told at once where its voice will read next, so its
// decoder starts there before the next render asks.
void AudioSystem::State::followReading(const Voice& voice) {
    AudioStream* stream = voice.samples.stream();
    if (!stream) return;
    const VoiceSegment& latest = voice.timeline.latest();
    // A start scheduled for later is looked at on its own start frame, which gives the position it
    // will begin from.
    const VoiceState state = latest.at(std::max(mixer->framesRendered(), latest.anchorFrame), voice.samples.frames());
    stream->readFrom(state.position >> kPositionFractionBits, latest.loop);
    if (streamer) streamer->wake();
}

void AudioSystem::State::removeVoice(Voice& voice) { mixer->removeVoice(voice.mixerVoice); }

// Muting sets only the mixer's gain to zero. The volume is kept for unmuting, and the voices keep
// moving along their timelines.
void AudioSystem::State::applyGain(const Channel& channel) {
    mixer->setChannelGain(channel.mixerChannel, channel.mute ? 0.0f : channel.volume);
}

void AudioSystem::State::setClip(ChannelId id, ClipSource clip) {
    std::lock_guard lock(mutex);
    Channel* channel = find(id);
    // Setting the same clip again leaves its playback alone.
    if (!channel || channel->clip == clip) return;
    // Only the main voice ends with its clip; one-shots hold their own clip and play on.
    if (channel->main) removeVoice(*channel->main);
    channel->main.reset();
    channel->cue = 0;
    channel->clip = std::move(clip);
    // The worker has to know a stream before a voice reads it, as with a device the mixer does not
    // decode on demand.
    if (streamer && channel->clip.stream()) streamer->add(channel->clip.sharedStream());
}

void AudioSystem::State::setVolume(ChannelId id, float volume) {
    std::lock_guard lock(mutex);
    if (Channel* channel = find(id)) {
        channel->volume = std::clamp(volume, 0.0f, 1.0f);
        applyGain(*channel);
    }
}

void AudioSystem::State::setMute(ChannelId id, bool mute) {
    std::lock_guard lock(mutex);
    if (Channel* channel = find(id)) {
        channel->mute = mute;
        applyGain(*channel);
    }
}

void AudioSystem::State::setPitch(ChannelId id, double pitch) {
    std::lock_guard lock(mutex);
    Channel* channel = find(id);
    if (!channel) return;
    // Pitch 0 is allowed and backward playback is not: a negative pitch becomes 0.
    channel->pitch = std::clamp(pitch, 0.0, kMaxPitch);
    const std::int64_t now = mixer->framesRendered();
    // A segment gives the position from its anchor and step. A running voice is anchored anew
    // where it is now, so the new step counts only from here: after 1000 frames at pitch 1,
    // doubling the step on the old anchor would jump from sample 1000 to 2000. A waiting or held
    // voice keeps its anchor, and an ended one is left as it is.
    auto repitch = [&](Voice& voice) {
        VoiceSegment segment = voice.timeline.latest();
        const VoiceState state = segment.at(now, voice.samples.frames());
        if (state.phase == VoicePhase::Ended) return;
        if (state.phase == VoicePhase::Running) {
            segment.anchorFrame = now;
            segment.anchorPosition = state.position;
        }
        segment.step = stepOf(*channel, voice.samples);
        changeSegment(voice, segment);
    };
    if (channel->main) repitch(*channel->main);
    for (Voice& voice : channel->oneShots) repitch(voice);
}

void AudioSystem::State::setLoop(ChannelId id, bool loop) {
    std::lock_guard lock(mutex);
    Channel* channel = find(id);
    // The early return spares a running voice a needless new segment.
    if (!channel || channel->loop == loop) return;
    channel->loop = loop;
    if (!channel->main) return;
    const std::int64_t now = mixer->framesRendered();
    VoiceSegment segment = channel->main->timeline.latest();
    const VoiceState state = segment.at(now, channel->main->samples.frames());
    if (state.phase == VoicePhase::Ended) return;
    // Anchored anew as for the pitch. A clip in its third pass would otherwise lie far past its
    // end once looping is turned off, and stop at once instead of finishing the pass.
    if (state.phase == VoicePhase::Running) {
        segment.anchorFrame = now;
        segment.anchorPosition = state.position;
    }
    segment.loop = loop;
    changeSegment(*channel->main, segment);
}

// Replaces the main voice with one that starts at startFrame from the cue. The caller holds the
// mutex. A channel without a clip just loses its old voice and keeps its cue.
void AudioSystem::State::startLocked(Channel& channel, std::int64_t startFrame) {
    if (channel.main) removeVoice(*channel.main);
    channel.main.reset();
    if (!channel.clip) return;
    VoiceSegment segment;
    segment.anchorFrame = startFrame;
    segment.anchorPosition = std::clamp<std::int64_t>(channel.cue, 0, channel.clip.frames() * kPositionOne);
    segment.step = stepOf(channel, channel.clip);
    segment.loop = channel.loop;
    // The cue serves one start; the next begins at 0 unless setTime sets it again.
    channel.cue = 0;
    const std::uint32_t voice = mixer->addVoice(channel.mixerChannel, channel.clip, segment);
    channel.main.emplace(Voice{voice, channel.clip, VoiceTimeline(segment)});
    followReading(*channel.main);
}

// Goes on from the position stored when the voice was held, by moving only the anchor frame. The
// step is worked out again from the channel's present pitch, and a scheduled end stays in the
// segment. The caller holds the mutex.
void AudioSystem::State::resumeLocked(Channel& channel, Voice& voice, std::int64_t frame) {
    VoiceSegment segment = voice.timeline.latest();
    segment.anchorFrame = frame;
    segment.advancing = true;
    segment.step = stepOf(channel, voice.samples);
    changeSegment(voice, segment);
}

// Anchors all the channels to one start frame under one lock, so no buffer can be rendered between
// the first and the last of them. A held channel resumes; any other starts afresh, so playing a
// channel that is already running begins its clip again. Unknown ids are passed over.
void AudioSystem::State::playTogether(std::span<const ChannelId> ids, std::optional<double> startDspTime) {
    std::lock_guard lock(mutex);
    const std::int64_t now = mixer->framesRendered();
    const std::int64_t start = startDspTime ? frameOfDspTime(*startDspTime) : now;
    for (ChannelId id : ids) {
        Channel* channel = find(id);
        if (!channel) continue;
        if (channel->main && channel->main->stateAt(now).phase == VoicePhase::Held) {
            resumeLocked(*channel, *channel->main, start);
            for (Voice& voice : channel->oneShots) {
                if (voice.stateAt(now).phase == VoicePhase::Held) resumeLocked(*channel, voice, start);
            }
        } else {
            startLocked(*channel, start);
        }
    }
}

// Freezes voices at the written frame. Sound already written is still heard, and the timeline
// keeps the older segment for it, so the time read runs on until the listener reaches the pause.
void AudioSystem::State::pause(ChannelId id) {
    std::lock_guard lock(mutex);
    Channel* channel = find(id);
    if (!channel) return;
    const std::int64_t now = mixer->framesRendered();
    auto hold = [&](Voice& voice) {
        const VoiceState state = voice.stateAt(now);
        // Voices already held or ended are left alone, so pausing twice changes nothing. A waiting
        // voice is held too: its scheduled start is replaced, and it begins when it is resumed.
        if (!sounding(state.phase)) return;
        VoiceSegment segment = voice.timeline.latest();
        segment.anchorFrame = now;
        segment.anchorPosition = state.position;
        segment.advancing = false;
        changeSegment(voice, segment);
    };
    if (channel->main) hold(*channel->main);
    for (Voice& voice : channel->oneShots) hold(voice);
}

// Resumes held voices, main and one-shots alike, each tested by itself. Unlike playTogether it
// starts nothing new, so a stopped channel stays silent.
void AudioSystem::State::unpause(ChannelId id) {
    std::lock_guard lock(mutex);
    Channel* channel = find(id);
    if (!channel) return;
    const std::int64_t now = mixer->framesRendered();
    if (channel->main && channel->main->stateAt(now).phase == VoicePhase::Held) resumeLocked(*channel, *channel->main, now);
    for (Voice& voice : channel->oneShots) {
        if (voice.stateAt(now).phase == VoicePhase::Held) resumeLocked(*channel, voice, now);
    }
}

// Ends the one-shots as well and clears the cue, so the next start is from the beginning even
// after a setTime.
void AudioSystem::State::stop(ChannelId id) {
    std::lock_guard lock(mutex);
    Channel* channel = find(id);
    if (!channel) return;
    if (channel->main) removeVoice(*channel->main);
    channel->main.reset();
    for (Voice& voice : channel->oneShots) removeVoice(voice);
    channel->oneShots.clear();
    channel->cue = 0;
}

void AudioSystem::State::playOneShot(ChannelId id, ClipSource clip, float volumeScale) {
    if (!clip) return;
    std::lock_guard lock(mutex);
    Channel* channel = find(id);
    if (!channel) return;
    VoiceSegment segment;
    // Starts at the first frame not yet written, the earliest that can still sound. The main voice
    // and earlier one-shots are not disturbed.
    segment.anchorFrame = mixer->framesRendered();
    segment.anchorPosition = 0;
    segment.step = stepOf(*channel, clip);
    const std::uint32_t voice = mixer->addVoice(channel->mixerChannel, clip, segment, volumeScale);
    // The clip is moved only now, after the step and the mixer's voice have been made from it.
    channel->oneShots.push_back(Voice{voice, std::move(clip), VoiceTimeline(segment)});
}

// Needs a main voice, so the start has to come first. Changes of pitch, loop or pause copy the
// latest segment and keep this end; a fresh start builds a new segment without it. A time already
// past ends the voice at the next frame written.
void AudioSystem::State::setScheduledEnd(ChannelId id, double dspTime) {
    std::lock_guard lock(mutex);
    Channel* channel = find(id);
    if (!channel || !channel->main) return;
    VoiceSegment segment = channel->main->timeline.latest();
    segment.endFrame = frameOfDspTime(dspTime);
    changeSegment(*channel->main, segment);
}

bool AudioSystem::State::isPlaying(ChannelId id) const {
    std::lock_guard lock(mutex);
    const Channel* channel = find(id);
    if (!channel) return false;
    // Read at the written frame, where every change already holds.
    const std::int64_t now = mixer->framesRendered();
    if (channel->main && sounding(channel->main->stateAt(now).phase)) return true;
    return std::any_of(channel->oneShots.begin(), channel->oneShots.end(),
                       [now](const Voice& voice) { return sounding(voice.stateAt(now).phase); });
}

// Takes no lock: the device callback touches the mixer and the callback list, but neither the
// channels nor the heard frame. The fraction is dropped, so position 44100.75 reads as 44100.
// Without a main voice the cue is given, which is where the next start would begin.
std::int64_t AudioSystem::State::timeSamples(ChannelId id) const {
    const Channel* channel = find(id);
    if (!channel) return 0;
    const std::int64_t position = channel->main ? channel->main->stateAt(heard).position : channel->cue;
    return position >> kPositionFractionBits;
}

double AudioSystem::State::time(ChannelId id) const {
    const Channel* channel = find(id);
    if (!channel) return 0;
    const ClipSource& samples = channel->main ? channel->main->samples : channel->clip;
    if (!samples || samples.sampleRate() <= 0) return 0;
    const std::int64_t position = channel->main ? channel->main->stateAt(heard).position : channel->cue;
    // The fraction of a frame is kept, so time moves smoothly even when the clip is resampled.
    // Position 66150 in a 44100 Hz clip is 1.5 s.
    return double(position) / double(kPositionOne) / samples.sampleRate();
}

void AudioSystem::State::setTime(ChannelId id, double seconds) {
    std::lock_guard lock(mutex);
    Channel* channel = find(id);
    if (!channel) return;
    const ClipSource& samples = channel->main ? channel->main->samples : channel->clip;
    if (!samples) return;
    // Held to the last frame, so seeking does not itself end the clip: 5 s into a clip of 44100
    // frames at 44100 Hz gives frame 44099. The inner maximum keeps the range valid for a clip
    // without frames.
    const double frames = std::clamp(seconds * samples.sampleRate(), 0.0, double(std::max<std::int64_t>(0, samples.frames() - 1)));
    const std::int64_t position = std::int64_t(frames * double(kPositionOne));
    if (!channel->main) {
        channel->cue = position;
        return;
    }
    Voice& voice = *channel->main;
    const std::int64_t now = mixer->framesRendered();
    VoiceSegment segment = voice.timeline.latest();
    switch (voice.stateAt(now).phase) {
        case VoicePhase::Ended:
            // An ended voice is not revived; the position waits for the next start.
            channel->cue = position;
            return;
        case VoicePhase::Running:
            // Anchored at the heard frame, so the time read is the new one at once. With 9000
            // heard, 10000 written and one sample a frame, a seek to sample 96000 reads 96000 now,
            // and the next frame written takes sample 97000.
            segment.anchorFrame = std::min(heard, now);
            break;
        case VoicePhase::Held:
            segment.anchorFrame = now;
            break;
        // A scheduled voice keeps its start frame; only the place it starts from changes.
        case VoicePhase::Waiting:
            break;
    }
    segment.anchorPosition = position;
    changeSegment(voice, segment);
}

namespace {

// Gives null both when headless and when no device opens, and State then runs on frame time in
// either case. Only the failed opening is logged, and the game goes on without sound.
std::unique_ptr<AudioOutput> openDevice(bool headless) {
    if (headless) return nullptr;
    Result<std::unique_ptr<AudioDevice>> opened = AudioDevice::open();
    if (!opened) {
        Log::warning("No audio device (" + opened.error() + "): sound is off, the music clock follows frame time");
        return nullptr;
    }
    return std::move(opened.value());
}

}  // namespace

AudioSystem::AudioSystem(bool headless) : state_(std::make_unique<State>(openDevice(headless))) {}
AudioSystem::AudioSystem(std::unique_ptr<AudioOutput> output) : state_(std::make_unique<State>(std::move(output))) {}
AudioSystem::~AudioSystem() = default;
void AudioSystem::advance(double unscaledDeltaSeconds) { state_->advance(unscaledDeltaSeconds); }
// Also false when opening a device failed, not only for a headless system.
bool AudioSystem::hasDevice() const { return state_->device != nullptr; }
int AudioSystem::outputRate() const { return state_->outputRate(); }
double AudioSystem::dspTime() const { return state_->dspTime(); }
std::int64_t AudioSystem::heardFrame() const { return state_->heard; }
const std::vector<DeviceCallbackTime>& AudioSystem::callbacksSincePreviousFrame() const {
    return state_->recentCallbacks;
}
// Zero without a device, where written and heard frames are the same after each advance.
int AudioSystem::deviceLatencyFrames() const { return state_->deviceClock ? state_->deviceClock->latencyFrames() : 0; }
float AudioSystem::listenerVolume() const { return state_->listenerVolume; }
void AudioSystem::setListenerVolume(float volume) { state_->setListenerVolume(volume); }
std::size_t AudioSystem::voiceCount() const { return state_->voiceCount(); }
ClipLoader& AudioSystem::loader() { return state_->loader; }
void AudioSystem::setOutputTap(OutputTap tap) { state_->tap = std::move(tap); }
void AudioSystem::releaseClip(const ClipSource& clip) { state_->releaseClip(clip); }
AudioSystem::ChannelId AudioSystem::createChannel() { return state_->createChannel(); }
void AudioSystem::destroyChannel(ChannelId channel) { state_->destroyChannel(channel); }
void AudioSystem::setClip(ChannelId channel, ClipSource clip) {
    state_->setClip(channel, std::move(clip));
}
void AudioSystem::setVolume(ChannelId channel, float volume) { state_->setVolume(channel, volume); }
void AudioSystem::setMute(ChannelId channel, bool mute) { state_->setMute(channel, mute); }
void AudioSystem::setPitch(ChannelId channel, double pitch) { state_->setPitch(channel, pitch); }
void AudioSystem::setLoop(ChannelId channel, bool loop) { state_->setLoop(channel, loop); }
// Passes a list of one, so a single start follows the same rules for resuming, restarting and
// scheduling as a group.
void AudioSystem::play(ChannelId channel, std::optional<double> startDspTime) {
    const ChannelId channels[] = {channel};
    state_->playTogether(channels, startDspTime);
}
void AudioSystem::playTogether(std::span<const ChannelId> channels, std::optional<double> startDspTime) {
    state_->playTogether(channels, startDspTime);
}
void AudioSystem::pause(ChannelId channel) { state_->pause(channel); }
void AudioSystem::unpause(ChannelId channel) { state_->unpause(channel); }
void AudioSystem::stop(ChannelId channel) { state_->stop(channel); }
void AudioSystem::playOneShot(ChannelId channel, ClipSource clip, float volumeScale) {
    state_->playOneShot(channel, std::move(clip), volumeScale);
}
void AudioSystem::setScheduledEnd(ChannelId channel, double dspTime) { state_->setScheduledEnd(channel, dspTime); }
bool AudioSystem::isPlaying(ChannelId channel) const { return state_->isPlaying(channel); }
double AudioSystem::time(ChannelId channel) const { return state_->time(channel); }
std::int64_t AudioSystem::timeSamples(ChannelId channel) const { return state_->timeSamples(channel); }
void AudioSystem::setTime(ChannelId channel, double seconds) { state_->setTime(channel, seconds); }

}  // namespace engine
