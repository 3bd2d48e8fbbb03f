#pragma once
// The SDL output device: stereo float at the device's rate. SDL calls the
// renderer on its own audio thread for each buffer it needs. Its latency is
// taken as one buffer: the device's queue ahead of the buffer being filled.
#include <SDL.h>

#include <memory>

#include "engine/audio/AudioOutput.h"
#include "engine/util/Result.h"

namespace engine {

class AudioDevice final : public AudioOutput {
public:
    static constexpr int kPreferredRate = 48000;
    // Ten milliseconds at 48 kHz: drivers that sleep whole milliseconds then
    // keep their nominal pace.
    static constexpr int kPreferredBufferFrames = 480;

    // Opens the default output, paused, or says why it cannot.
    static Result<std::unique_ptr<AudioDevice>> open();
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    int rate() const override { return rate_; }
    int bufferFrames() const override { return bufferFrames_; }
    int latencyFrames() const override { return bufferFrames_; }
    double now() const override;
    void start(Renderer& renderer) override;
    void close() override;

private:
    AudioDevice(SDL_AudioDeviceID id, int rate, int bufferFrames) : id_(id), rate_(rate), bufferFrames_(bufferFrames) {}
    static void callback(void* user, Uint8* stream, int length);

    SDL_AudioDeviceID id_;
    int rate_;
    int bufferFrames_;
    Renderer* renderer_ = nullptr;
};

}  // namespace engine
