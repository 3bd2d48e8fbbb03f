/*
 * Declares the sound service as a purely abstract interface, so callers depend on no particular
 * implementation, and a concrete service must define every operation before it can be created.
 */
#pragma once
// What the game asks of its sound service.
#include <string>

namespace engine {
// The interface only hands out pointers to this type, so the name is enough and the audio header
// is not pulled in.
class AudioSource;
}

namespace tunefall {

class IAudioManager {
public:
    // Lets an implementation be destroyed correctly through a pointer to this interface.
    virtual ~IAudioManager() = default;

    virtual void StopBGM() = 0;
    virtual void PauseBGM() = 0;
    virtual void Mute(bool mute) = 0;
    virtual void MusicOn(bool on) = 0;
    virtual void EffectOn(bool on) = 0;
    virtual void PlaySFX(const std::string& name, const std::string& folder) = 0;
    virtual void PlayBGMusic(const std::string& name) = 0;
    virtual void SetBGMLoop(bool loop) = 0;
    virtual void SetAudioSourceSFXMax(int max) = 0;
    virtual void SetAudioSourceVoiceMax(int max) = 0;
    virtual void PlayVoiceClip(const std::string& name) = 0;
    virtual void ChangeMasterVolume(float volume) = 0;
    virtual void ChangeBGMusicVolume(float volume) = 0;
    virtual void ChangeSFXVolume(float volume) = 0;
    virtual void ChangeVoiceVolume(float volume) = 0;
    virtual bool IsMute() = 0;
    virtual engine::AudioSource* GetAudioSourceVoice() = 0;
    virtual engine::AudioSource* GetAudioSourceSFX() = 0;
};

}  // namespace tunefall
