#include "engine/audio/AudioDevice.h"

#include <chrono>
#include <string>

#include "engine/audio/AlsaMessages.h"

namespace engine {

Result<std::unique_ptr<AudioDevice>> AudioDevice::open() {
    keepAlsaMessagesOutOfTheLog();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Error{std::string(SDL_GetError())};
    SDL_AudioSpec wanted{};
    wanted.freq = kPreferredRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kPreferredBufferFrames;
    wanted.callback = &AudioDevice::callback;
    SDL_AudioSpec obtained{};
    // The device is made before SDL may call back: its address goes in as
    // the callback's user data, and callbacks only begin at start().
    auto device = std::unique_ptr<AudioDevice>(new AudioDevice(0, 0, 0));
    wanted.userdata = device.get();
    // The buffer size is not left to the driver: SDL 2.26 may then call back
    // with more frames than the buffer it hands over.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                                     SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Error{why};
    }
    device->id_ = id;
    device->rate_ = obtained.freq;
    device->bufferFrames_ = obtained.samples;
    return device;
}

AudioDevice::~AudioDevice() { close(); }

double AudioDevice::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void AudioDevice::start(Renderer& renderer) {
    renderer_ = &renderer;
    if (id_ != 0) SDL_PauseAudioDevice(id_, 0);
}

void AudioDevice::close() {
    if (id_ == 0) return;
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    id_ = 0;
}

void AudioDevice::callback(void* user, Uint8* stream, int length) {
    auto* device = static_cast<AudioDevice*>(user);
    const int frames = length / int(2 * sizeof(float));
    if (!device->renderer_) {
        SDL_memset(stream, 0, std::size_t(length));
        return;
    }
    device->renderer_->renderDevice(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
