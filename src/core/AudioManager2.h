#pragma once
// The app-wide sound service: one music source with a short cross-fade when
// the music changes, pools of effect and voice sources that play clips over
// each other, clips by name from the packaged "Audio/" folder, and the music,
// effect and voice volumes kept in the preferences. A find-or-create
// singleton that survives scene loads; main thread only.
//
// Muting silences the sources without touching the saved volumes, so
// unmuting brings back the player's own settings.
#include <memory>
#include <string>
#include <vector>

#include "core/AudioChannel.h"
#include "core/IAudioManager.h"
#include "core/SingletonComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/routine/Routine.h"

namespace tunefall {

class AudioManager2 : public SingletonComponent<AudioManager2>, public IAudioManager {
public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kDefaultMusicVolume = 0.3f;
    static constexpr float kDefaultEffectVolume = 0.5f;

    AudioSource* bgmSource = nullptr;
    std::vector<AudioSource*> audioSourcesSFX;
    std::vector<AudioSource*> audioSourcesVoices;
    float masterVolume = 1;
    RoutineHandle rangeLoopRoutine;
    int maxSfxSources = 6;
    int maxVoiceSources = 6;

    void StopBGM() override;
    void PauseBGM() override;
    void Mute(bool mute) override;
    void MusicOn(bool on) override;
    void EffectOn(bool on) override;
    void PlaySFX(const std::string& name, const std::string& folder) override;
    void PlayBGMusic(const std::string& name) override;
    void SetBGMLoop(bool loop) override;
    void SetAudioSourceSFXMax(int max) override;
    void SetAudioSourceVoiceMax(int max) override;
    void PlayVoiceClip(const std::string& name) override;
    void ChangeMasterVolume(float volume) override;
    void ChangeBGMusicVolume(float volume) override;
    void ChangeSFXVolume(float volume) override;
    void ChangeVoiceVolume(float volume) override;
    bool IsMute() override;
    AudioSource* GetAudioSourceVoice() override;
    AudioSource* GetAudioSourceSFX() override;

    void PlayBGMusic(const std::shared_ptr<AudioClip>& clip, bool fade);
    void PlaySFX(const std::shared_ptr<AudioClip>& clip, const std::string& folder);
    std::shared_ptr<AudioClip> GetBgmClip() const;
    // Plays the stretch loopStart..loopEnd (seconds) of the current music.
    void SetBGMLoop(bool loop, float loopStart, float loopEnd);

    // Saved settings: read from the preferences on every call, written at once.
    float musicVolume() const;
    void setMusicVolume(float volume);
    float sfxVolume() const;
    void setSfxVolume(float volume);
    float voiceVolume() const;
    void setVoiceVolume(float volume);
    bool bgmISLOOP() const;
    void setBgmISLOOP(bool loop);
    float AllSoundValue() const;
    void setAllSoundValue(float value);

protected:
    void onCreate() override;

private:
    static const std::string& GetResourceFolder(AudioChannel channel);
    static std::shared_ptr<AudioClip> LoadAudioClip(AudioChannel channel, const std::string& name, const std::string& folder);
    AudioSource* takeFromPool(std::vector<AudioSource*>& pool, int limit, float volume);
    void playOnPool(const std::shared_ptr<AudioClip>& clip, bool voice);
    float audible(float volume) const { return muted_ ? 0.0f : volume; }
    void applyMusicVolume(float factor);
    void FadeToClip(std::shared_ptr<AudioClip> clip);
    Routine BgmFadeRoutine(std::shared_ptr<AudioClip> to);
    Routine BgmRangeLoopRoutine(bool loop, float loopStart, float loopEnd);

    bool muted_ = false;
};

}  // namespace tunefall
