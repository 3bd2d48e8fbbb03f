#include "engine/audio/AudioDevice.h"

#include <string>

#include "engine/audio/AlsaMessages.h"

namespace engine {

Result<std::unique_ptr<AudioDevice>> AudioDevice::open(Renderer& renderer) {
    keepAlsaMessagesOutOfTheLog();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Error{std::string(SDL_GetError())};
    SDL_AudioSpec wanted{};
    wanted.freq = kPreferredRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kPreferredBufferFrames;
    wanted.callback = &AudioDevice::callback;
    wanted.userdata = &renderer;
    SDL_AudioSpec obtained{};
    // The buffer size is not left to the driver: SDL 2.26 may then call back
    // with more frames than the buffer it hands over.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                                     SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Error{why};
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(id, obtained.freq, obtained.samples));
}

AudioDevice::~AudioDevice() { close(); }

void AudioDevice::start() {
    if (id_ != 0) SDL_PauseAudioDevice(id_, 0);
}

void AudioDevice::close() {
    if (id_ == 0) return;
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    id_ = 0;
}

void AudioDevice::callback(void* user, Uint8* stream, int length) {
    const int frames = length / int(2 * sizeof(float));
    static_cast<Renderer*>(user)->renderDevice(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
