#pragma once
// The engine's audio: the mixer, its device, the clip worker, and the state
// of every channel (one per audio source).
//
// Two clocks: the mixer's written frame (what has been rendered) and the
// heard frame (what the listener hears now). Headless, and in a window
// without a usable device, the mixer renders exactly rate * dt frames per
// stepped frame on the main thread and both clocks are equal, so runs are
// deterministic. With a device, SDL's thread renders and the heard frame is
// read once per frame from DeviceClock, behind the written frame by the
// device's latency.
//
// Every change anchors a new segment at the written frame (so sound stays
// continuous: a resumed voice goes on from the sample it paused at), except
// a time change, which is anchored at the heard frame so that the time read
// back at once is the time set. Playback times are read at the heard frame.
// Changes made in one call, like playTogether, take effect on the same
// sample. The main thread and the audio thread share the mixer under one
// briefly held lock; the audio thread never allocates nor frees.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/ClipSource.h"

namespace engine {

class AudioOutput;
class ClipLoader;

// When a device callback ran (seconds on the output's clock) and the mixer
// frame it started rendering.
struct DeviceCallbackTime {
    double seconds;
    std::int64_t frame;
};

class AudioSystem {
public:
    using ChannelId = std::uint32_t;
    static constexpr int kHeadlessRate = 48000;

    // Opens the SDL device unless headless (none: the clock follows frame time).
    explicit AudioSystem(bool headless);
    // Plays into this output (a simulated device in tests); none as above.
    explicit AudioSystem(std::unique_ptr<AudioOutput> output);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Once per frame, right after the clock advanced.
    void advance(double unscaledDeltaSeconds);

    bool hasDevice() const;
    int outputRate() const;
    // Seconds of mixer frames written: a start scheduled at dspTime() + x
    // begins x seconds after what has been rendered so far.
    double dspTime() const;
    // The mixer frame heard this frame.
    std::int64_t heardFrame() const;
    // The device callbacks that ran since the previous frame, for measuring
    // the music clock; empty without a device.
    const std::vector<DeviceCallbackTime>& callbacksSincePreviousFrame() const;
    int deviceLatencyFrames() const;
    float listenerVolume() const;
    void setListenerVolume(float volume);
    std::size_t voiceCount() const;
    ClipLoader& loader();
    // Without a device: sees every frame the mixer renders (tests, tools).
    using OutputTap = std::function<void(std::span<const float> stereo)>;
    void setOutputTap(OutputTap tap);
    // Stops every voice that plays this clip and forgets it.
    void releaseClip(const ClipSource& clip);

    ChannelId createChannel();
    void destroyChannel(ChannelId channel);
    // A new clip stops what the channel plays.
    void setClip(ChannelId channel, ClipSource clip);
    void setVolume(ChannelId channel, float volume);
    void setMute(ChannelId channel, bool mute);
    // Playback rate, 0..kMaxPitch; one-shots follow it too.
    void setPitch(ChannelId channel, double pitch);
    void setLoop(ChannelId channel, bool loop);

    // Resumes a paused channel where it paused; otherwise starts its clip
    // from the start (or the time set while stopped), at once or at a
    // scheduled dspTime.
    void play(ChannelId channel, std::optional<double> startDspTime = {});
    // All start on the same sample.
    void playTogether(std::span<const ChannelId> channels, std::optional<double> startDspTime = {});
    void pause(ChannelId channel);
    void unpause(ChannelId channel);
    void stop(ChannelId channel);
    void playOneShot(ChannelId channel, ClipSource clip, float volumeScale);
    void setScheduledEnd(ChannelId channel, double dspTime);

    bool isPlaying(ChannelId channel) const;
    // Seconds into the clip as heard now; held at the clip's length at its end.
    double time(ChannelId channel) const;
    std::int64_t timeSamples(ChannelId channel) const;
    void setTime(ChannelId channel, double seconds);

    static constexpr double kMaxPitch = 8.0;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
