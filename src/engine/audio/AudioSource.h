#pragma once
// A sound player on an object (an object may carry several). It plays its
// clip with its volume, pitch (the playback rate; the clip is resampled) and
// loop flag, and any number of overlapping one-shots. Pausing and playing
// again resumes at the same sample. The playback time read here is the one
// heard now: smooth, exact, frozen while paused and held at the clip's length
// at its end (see AudioSystem).
//
// Authored fields: "clip" (packaged name, e.g. "Audio/click"), "volume",
// "pitch", "loop", "mute", "playOnAwake".
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace engine {

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops what the source plays.
    void setClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    void play();
    void playDelayed(double seconds);
    void playScheduled(double dspTime);
    // Starts (or resumes) every source on the same sample.
    static void playTogether(std::span<AudioSource* const> sources, std::optional<double> dspTime = {});
    void pause();
    void unPause();
    void stop();
    bool isPlaying() const;
    void playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    void setScheduledEndTime(double dspTime);

    // Seconds into the clip.
    double time() const;
    void setTime(double seconds);
    std::int64_t timeSamples() const;

    static void describe(Schema<AudioSource>& s) {
        s.field("clip", &AudioSource::clipName_)
            .field("volume", &AudioSource::volume_)
            .field("pitch", &AudioSource::pitch_)
            .field("loop", &AudioSource::loop_)
            .field("mute", &AudioSource::mute_)
            .field("playOnAwake", &AudioSource::playOnAwake_)
            .method("Play", &AudioSource::play)
            .method("Pause", &AudioSource::pause)
            .method("Stop", &AudioSource::stop);
    }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    AudioSystem& audio() const;
    AudioSystem::ChannelId channel() const;
    void release();

    std::shared_ptr<AudioClip> clip_;
    std::string clipName_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    mutable AudioSystem::ChannelId channel_ = 0;
};

}  // namespace engine
