/*
 * Runs music, effects and voices on sources attached to one object, with volumes and the loop flag
 * kept in preferences. Volume changes are saved first and then pushed to the live sources, which
 * read the saved value back. Effects and voices draw from two pools that grow on demand up to a
 * limit, while music has a single source that is faded between clips by a routine. onCreate has to
 * run before the music calls, because they use bgmSource without checking it.
 */
#include "core/AudioManager2.h"

#include <algorithm>

#include "core/AudioKeys.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"

namespace tunefall {
namespace {

const bool registered = ComponentType::registerType<AudioManager2>();

// Saves at once, so each volume or loop change costs a write of the preferences.
void storeFloat(const std::string& key, float value) {
    Prefs::setFloat(key, value);
    Prefs::save();
}

}  // namespace

void AudioManager2::onCreate() {
    if (!CheckInstance()) return;
    // Made on demand the service's object has no music source yet.
    bgmSource = getComponent<AudioSource>();
    if (!bgmSource) {
        bgmSource = sceneObject().addComponent<AudioSource>();
        bgmSource->setPlayOnAwake(false);
    }
    // Feeds the saved volumes through the usual setters so that the music source starts at the
    // right level. On a first run this also stores the defaults.
    ChangeBGMusicVolume(musicVolume());
    ChangeSFXVolume(sfxVolume());
    ChangeVoiceVolume(voiceVolume());
}

float AudioManager2::musicVolume() const { return Prefs::getFloat(AudioKeys::MUSIC_VOLUME_KEY, kDefaultMusicVolume); }
void AudioManager2::setMusicVolume(float volume) { storeFloat(AudioKeys::MUSIC_VOLUME_KEY, volume); }
float AudioManager2::sfxVolume() const { return Prefs::getFloat(AudioKeys::SFX_VOLUME_KEY, kDefaultEffectVolume); }
void AudioManager2::setSfxVolume(float volume) { storeFloat(AudioKeys::SFX_VOLUME_KEY, volume); }
float AudioManager2::voiceVolume() const { return Prefs::getFloat(AudioKeys::VOICES_VOLUME_KEY, kDefaultEffectVolume); }
void AudioManager2::setVoiceVolume(float volume) { storeFloat(AudioKeys::VOICES_VOLUME_KEY, volume); }
// The flag is kept as a float: 1 means loop, anything else does not, and a missing entry counts as
// 1.
bool AudioManager2::bgmISLOOP() const { return Prefs::getFloat(AudioKeys::BGM_ISLOOP_KEY, 1.0f) == 1.0f; }
void AudioManager2::setBgmISLOOP(bool loop) { storeFloat(AudioKeys::BGM_ISLOOP_KEY, loop ? 1.0f : 0.0f); }
float AudioManager2::AllSoundValue() const { return Prefs::getFloat(AudioKeys::ALL_SOUND_KEY, 1.0f); }
void AudioManager2::setAllSoundValue(float value) { storeFloat(AudioKeys::ALL_SOUND_KEY, value); }

void AudioManager2::StopBGM() { bgmSource->stop(); }
void AudioManager2::PauseBGM() { bgmSource->pause(); }

// Leaves the saved volumes untouched and only recomputes what the sources play at, so unmuting can
// return to them.
void AudioManager2::Mute(bool mute) {
    muted_ = mute;
    applyMusicVolume(1.0f);
    for (AudioSource* source : audioSourcesSFX) source->setVolume(audible(sfxVolume()));
    for (AudioSource* source : audioSourcesVoices) source->setVolume(audible(voiceVolume()));
}

// The switch writes the saved volume itself: off stores 0 and on stores the default, so a level
// the player chose earlier is not brought back.
void AudioManager2::MusicOn(bool on) { ChangeBGMusicVolume(on ? kDefaultMusicVolume : 0.0f); }
void AudioManager2::EffectOn(bool on) { ChangeSFXVolume(on ? kDefaultEffectVolume : 0.0f); }

void AudioManager2::PlaySFX(const std::string& name, const std::string& folder) {
    playOnPool(LoadAudioClip(AudioChannel::SFX, name, folder), false);
}

// The clip is already loaded, so the folder argument has no effect.
void AudioManager2::PlaySFX(const std::shared_ptr<AudioClip>& clip, const std::string&) { playOnPool(clip, false); }

void AudioManager2::PlayVoiceClip(const std::string& name) {
    playOnPool(LoadAudioClip(AudioChannel::Voice, name, ""), true);
}

void AudioManager2::playOnPool(const std::shared_ptr<AudioClip>& clip, bool voice) {
    if (!clip) {
        Log::warning("Not found");
        return;
    }
    AudioSource* source = voice ? GetAudioSourceVoice() : GetAudioSourceSFX();
    // Set on each play, because a source taken from the pool may still carry an older volume.
    source->setVolume(audible(voice ? voiceVolume() : sfxVolume()));
    source->playOneShot(clip);
}

void AudioManager2::PlayBGMusic(const std::string& name) {
    std::shared_ptr<AudioClip> clip = LoadAudioClip(AudioChannel::Background, name, "");
    if (!clip) {
        Log::warning("Not found BGMusic: " + name);
        return;
    }
    PlayBGMusic(clip, true);
}

// A clip that is already playing goes on undisturbed. With fade set, the switch happens over
// several frames in BgmFadeRoutine, and a null clip then means fading out to silence; without it
// the change is immediate.
void AudioManager2::PlayBGMusic(const std::shared_ptr<AudioClip>& clip, bool fade) {
    if (bgmSource->clip() == clip && bgmSource->isPlaying()) return;
    if (fade) {
        FadeToClip(clip);
        return;
    }
    bgmSource->setClip(clip);
    bgmSource->play();
    applyMusicVolume(1.0f);
    bgmSource->setLoop(bgmISLOOP());
}

std::shared_ptr<AudioClip> AudioManager2::GetBgmClip() const { return bgmSource->clip(); }

void AudioManager2::SetBGMLoop(bool loop) {
    setBgmISLOOP(loop);
    bgmSource->setLoop(bgmISLOOP());
}

// Limits below 1 are raised to 1: a full pool must have a source to reuse.
void AudioManager2::SetAudioSourceSFXMax(int max) { maxSfxSources = std::max(1, max); }
void AudioManager2::SetAudioSourceVoiceMax(int max) { maxVoiceSources = std::max(1, max); }

// Overwrites all three saved volumes with one level. The masterVolume factor in applyMusicVolume
// is separate and does not change here.
void AudioManager2::ChangeMasterVolume(float volume) {
    ChangeBGMusicVolume(volume);
    ChangeSFXVolume(volume);
    ChangeVoiceVolume(volume);
}

void AudioManager2::ChangeBGMusicVolume(float volume) {
    setMusicVolume(volume);
    applyMusicVolume(1.0f);
}

void AudioManager2::ChangeSFXVolume(float volume) {
    setSfxVolume(volume);
    for (AudioSource* source : audioSourcesSFX) source->setVolume(audible(sfxVolume()));
}

void AudioManager2::ChangeVoiceVolume(float volume) {
    setVoiceVolume(volume);
    for (AudioSource* source : audioSourcesVoices) source->setVolume(audible(voiceVolume()));
}

// Also true without Mute when all three saved volumes are exactly 0; one channel above 0 is enough
// to make it false.
bool AudioManager2::IsMute() {
    return muted_ || (musicVolume() == 0 && voiceVolume() == 0 && sfxVolume() == 0);
}

AudioSource* AudioManager2::GetAudioSourceVoice() {
    return takeFromPool(audioSourcesVoices, maxVoiceSources, voiceVolume());
}

AudioSource* AudioManager2::GetAudioSourceSFX() { return takeFromPool(audioSourcesSFX, maxSfxSources, sfxVolume()); }

// Prefers an idle source, then adds a new one while the pool is below its limit, and otherwise
// cuts off the first. With a limit of 2 and both busy, pool[0] is stopped and reused; it keeps its
// place, so the next overflow takes it again if both are still busy. Lowering the limit later does
// not remove sources that already exist.
AudioSource* AudioManager2::takeFromPool(std::vector<AudioSource*>& pool, int limit, float volume) {
    for (AudioSource* source : pool) {
        if (!source->isPlaying()) return source;
    }
    if (!pool.empty() && int(pool.size()) >= limit) {
        pool.front()->stop();
        return pool.front();
    }
    AudioSource* source = sceneObject().addComponent<AudioSource>();
    source->setPlayOnAwake(false);
    source->setVolume(audible(volume));
    pool.push_back(source);
    return source;
}

const std::string& AudioManager2::GetResourceFolder(AudioChannel channel) {
    switch (channel) {
        case AudioChannel::Background: return AudioKeys::BGM_FOLDER;
        case AudioChannel::Voice: return AudioKeys::VOICE_FOLDER;
        case AudioChannel::SFX: break;
    }
    return AudioKeys::SFX_FOLDER;
}

// A folder given by the caller replaces the channel's own. The two parts are joined as they are,
// so "Audio/" and "x" give "Audio/x", and a folder without its slash would give a wrong path.
std::shared_ptr<AudioClip> AudioManager2::LoadAudioClip(AudioChannel channel, const std::string& name,
                                                        const std::string& folder) {
    return AudioClip::load((folder.empty() ? GetResourceFolder(channel) : folder) + name);
}

// The factor is the fade's share of the full level: 1 outside a fade, 0.5 halfway through one. It
// is not saved, so a fade leaves the player's setting alone.
void AudioManager2::applyMusicVolume(float factor) {
    bgmSource->setVolume(audible(musicVolume()) * factor * masterVolume);
}

void AudioManager2::FadeToClip(std::shared_ptr<AudioClip> clip) { startRoutine(BgmFadeRoutine(std::move(clip))); }

// The volume follows the fraction of the fade still to go, so it falls from
// the music volume to silence and rises back to it without a jump.
Routine AudioManager2::BgmFadeRoutine(std::shared_ptr<AudioClip> to) {
    float remaining = kFadeSeconds;
    // With no clip loaded there is nothing to fade out, and the new music starts rising at once.
    if (bgmSource->clip()) {
        while (remaining > 0) {
            applyMusicVolume(remaining / kFadeSeconds);
            // Unscaled time keeps the fade moving while the game's time scale is 0.
            remaining -= Time::unscaledDeltaTime();
            co_await wait::nextFrame();
        }
    }
    // The clips are swapped here, once the old one has faded down, so the cut is not heard.
    bgmSource->setClip(to);
    if (!to) {
        bgmSource->stop();
        co_return;
    }
    remaining = 0;
    if (!bgmSource->isPlaying()) bgmSource->play();
    while (remaining < kFadeSeconds) {
        applyMusicVolume(remaining / kFadeSeconds);
        remaining += Time::unscaledDeltaTime();
        co_await wait::nextFrame();
    }
    // The loop leaves before the factor reaches 1, so the full level is set explicitly at the end.
    applyMusicVolume(1.0f);
    bgmSource->setLoop(bgmISLOOP());
}

// Checks the range, then replaces any range loop still running, because two of them would both
// rewind the same source. A start equal to or after the end is refused: 10 to 5 logs an error and
// changes nothing.
void AudioManager2::SetBGMLoop(bool loop, float loopStart, float loopEnd) {
    if (loopStart >= loopEnd) {
        Log::error("Loop end time must be bigger than loop start time");
        return;
    }
    if (loopStart < 0 || loopEnd < 0) {
        Log::error("Loop time must be bigger than 0");
        return;
    }
    const std::shared_ptr<AudioClip>& clip = bgmSource->clip();
    if (clip && bgmSource->isPlaying() && (loopStart > clip->length() || loopEnd > clip->length())) {
        Log::error("Loop time must be bigger than audio clip length");
    }
    if (rangeLoopRoutine.isRunning()) stopRoutine(rangeLoopRoutine);
    rangeLoopRoutine = startRoutine(BgmRangeLoopRoutine(loop, loopStart, loopEnd));
}

// Each round rewinds to loopStart and lets the stretch play. The next round's
// rewind is what loops, so no end is scheduled on the source (it would stop
// the music the next round has just rewound), and the source is only started
// when it is not already playing, which would restart it from the top.
Routine AudioManager2::BgmRangeLoopRoutine(bool loop, float loopStart, float loopEnd) {
    // A range needs music that is already playing; otherwise the routine ends without touching the
    // saved loop flag.
    if (!bgmSource->isPlaying()) co_return;
    if (loopStart == 0 && loopEnd == 0) {
        bgmSource->setTime(0);
    } else {
        setBgmISLOOP(loop);
        bgmSource->setTime(loopStart);
        // Waits for the length of the stretch: a range from 10 to 25 rewinds to 10 and waits 15
        // seconds.
        co_await wait::seconds(loopEnd - loopStart);
        // The saved flag is read again after the wait, so SetBGMLoop(false) called during a round
        // ends the loop when that round is over.
        if (bgmISLOOP()) {
            // The handle is replaced with the next round's, so that a later SetBGMLoop stops the
            // round that is really running.
            rangeLoopRoutine = startRoutine(BgmRangeLoopRoutine(loop, loopStart, loopEnd));
        } else {
            bgmSource->stop();
            bgmSource->setClip(nullptr);
        }
    }
    bgmSource->setLoop(bgmISLOOP());
    if (!bgmSource->isPlaying()) bgmSource->play();
}

}  // namespace tunefall
