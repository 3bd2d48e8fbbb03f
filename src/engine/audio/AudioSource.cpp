/*
 * Connects a component to one channel of the audio system. The component keeps its own volume,
 * pitch, loop, mute and clip; the setters store a value and then pass it on, while playback and
 * time calls go straight to the channel. The channel is created by whichever call first needs it
 * and given up by release().
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/object/ComponentType.h"

namespace engine {
namespace {
const bool registered = ComponentType::registerType<AudioSource>();
}

AudioSource::~AudioSource() { release(); }

AudioSystem& AudioSource::audio() const { return Engine::require().audio(); }

// Made on first use, so that settings given before creation are kept.
AudioSystem::ChannelId AudioSource::channel() const {
    // Zero means no channel yet. Queries such as isPlaying() come through here too, so even they
    // can create one.
    if (channel_ == 0) {
        AudioSystem& system = audio();
        channel_ = system.createChannel();
        system.setVolume(channel_, volume_);
        system.setPitch(channel_, pitch_);
        system.setLoop(channel_, loop_);
        system.setMute(channel_, mute_);
        if (clip_) system.setClip(channel_, clip_->source());
    }
    return channel_;
}

void AudioSource::release() {
    // Both onDestroy() and the destructor come here; the cleared id makes the second call do
    // nothing.
    if (channel_ == 0) return;
    // A source can outlive the engine, and then there is no audio system to give the channel back
    // to.
    if (Engine::current()) audio().destroyChannel(channel_);
    channel_ = 0;
}

void AudioSource::onCreate() {
    if (!clip_ && !clipName_.empty()) clip_ = AudioClip::load(clipName_);
    // Created now rather than at the first play, after the clip is loaded so that the channel
    // receives it.
    channel();
}

void AudioSource::onEnable() {
    if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() {
    // Uses the id directly, since channel() would create a channel only to stop it.
    if (channel_ != 0) audio().stop(channel_);
}

void AudioSource::onDestroy() { release(); }

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    clip_ = std::move(clip);
    // A null clip is passed on as an empty source, replacing the one the channel had.
    audio().setClip(channel(), clip_ ? clip_->source() : ClipSource{});
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    audio().setVolume(channel(), volume_);
}

void AudioSource::setPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.0f, float(AudioSystem::kMaxPitch));
    audio().setPitch(channel(), pitch_);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    audio().setLoop(channel(), loop_);
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    audio().setMute(channel(), mute_);
}

void AudioSource::play() { audio().play(channel()); }

// A negative delay counts as none: the start is never set before the current audio time.
void AudioSource::playDelayed(double seconds) { playScheduled(audio().dspTime() + std::max(0.0, seconds)); }

void AudioSource::playScheduled(double dspTime) { audio().play(channel(), dspTime); }

void AudioSource::playTogether(std::span<AudioSource* const> sources, std::optional<double> dspTime) {
    std::vector<AudioSystem::ChannelId> channels;
    for (AudioSource* source : sources) {
        if (source) channels.push_back(source->channel());
    }
    if (!channels.empty()) sources.front()->audio().playTogether(channels, dspTime);
}

void AudioSource::pause() { audio().pause(channel()); }
void AudioSource::unPause() { audio().unpause(channel()); }
void AudioSource::stop() { audio().stop(channel()); }
bool AudioSource::isPlaying() const { return audio().isPlaying(channel()); }

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    // The source's own clip_ stays as it was; a null clip is ignored.
    if (clip) audio().playOneShot(channel(), clip->source(), volumeScale);
}

void AudioSource::setScheduledEndTime(double dspTime) { audio().setScheduledEnd(channel(), dspTime); }

double AudioSource::time() const { return audio().time(channel()); }
void AudioSource::setTime(double seconds) { audio().setTime(channel(), seconds); }
std::int64_t AudioSource::timeSamples() const { return audio().timeSamples(channel()); }

}  // namespace engine
