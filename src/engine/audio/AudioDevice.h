#pragma once
// The SDL output device: stereo float at the device's rate. SDL calls the
// renderer on its own audio thread for each buffer it needs.
#include <SDL.h>

#include <memory>

#include "engine/util/Result.h"

namespace engine {

class AudioDevice {
public:
    // Called on the audio thread: fill `frames` interleaved stereo frames.
    class Renderer {
    public:
        virtual ~Renderer() = default;
        virtual void renderDevice(float* out, int frames) = 0;
    };

    static constexpr int kPreferredRate = 48000;
    // Ten milliseconds at 48 kHz: drivers that sleep whole milliseconds then
    // keep their nominal pace.
    static constexpr int kPreferredBufferFrames = 480;

    // Opens the default output, paused, or says why it cannot.
    static Result<std::unique_ptr<AudioDevice>> open(Renderer& renderer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    int rate() const { return rate_; }
    int bufferFrames() const { return bufferFrames_; }
    void start();
    // Stops the callbacks; after it returns none is running.
    void close();

private:
    AudioDevice(SDL_AudioDeviceID id, int rate, int bufferFrames) : id_(id), rate_(rate), bufferFrames_(bufferFrames) {}
    static void callback(void* user, Uint8* stream, int length);

    SDL_AudioDeviceID id_;
    int rate_;
    int bufferFrames_;
};

}  // namespace engine
