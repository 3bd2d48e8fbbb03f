/*
 * Loads a song's tracks into two audio sources on child objects and plays them as one.
 * LoadSongAudio starts one routine per track, and a routine that is still current ends in
 * OnClipLoaded or OnClipFailed. These share two flags, so that only the first outcome of a load
 * reaches the listeners. onCreate must run before a load, because a track without a source fails
 * at once.
 */
#include "rhythm/MusicPlayer.h"

#include <array>

#include "engine/core/Application.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"

namespace tunefall {
namespace {

using namespace engine;

const bool registered = ComponentType::registerType<MusicPlayer>();

std::string musicPath(const std::string& fileName) { return "/MusicData/" + fileName + ".mp3"; }

AudioSource* makeTrackSource(SceneObject& parent, const std::string& name) {
    SceneObject* child = SceneObject::create(name, &parent);
    AudioSource* source = child->addComponent<AudioSource>();
    source->setPlayOnAwake(false);
    return source;
}

}  // namespace

void MusicPlayer::onCreate() {
    instSource = makeTrackSource(sceneObject(), "InstSource");
    voiceSource = makeTrackSource(sceneObject(), "VoiceSource");
    Log::info("Init audio source");
}

// A path that Files::within refuses counts as not downloaded, so the caller falls back to the
// packaged clip.
std::optional<std::string> MusicPlayer::DownloadedAudioFile(const std::string& fileName) {
    Result<std::filesystem::path> file = Files::within(Application::persistentDataPath(), musicPath(fileName));
    if (!file || !Files::exists(file.value())) return std::nullopt;
    return file.value().string();
}

void MusicPlayer::LoadSongAudio(const Song& newSong) {
    // Both flags are reset before LoadClip runs, since a missing source reports its failure within
    // this very call.
    loadCompletedRaised = false;
    loadErrorRaised_ = false;
    ++loadGeneration_;
    song = newSong;
    LoadClip(instSource.get(), newSong.GetInstFileName());
    if (newSong.hasVocal) LoadClip(voiceSource.get(), newSong.GetVoicesFileName());
}

void MusicPlayer::LoadClip(AudioSource* source, const std::string& fileName) {
    if (!source) {
        OnClipFailed("no audio source for " + fileName);
        return;
    }
    startRoutine(LoadClipRoutine(source, fileName));
}

Routine MusicPlayer::LoadClipRoutine(Ref<AudioSource> source, std::string fileName) {
    // Copied before the wait and compared after it: if load 2 starts while load 1 waits, the
    // routine holding 1 finds 2 and leaves both source and events alone.
    const int generation = loadGeneration_;
    const std::optional<std::string> downloaded = DownloadedAudioFile(fileName);
    const std::string packaged = "MusicData/" + fileName;
    Log::info("load from directory :: path :: " + (downloaded ? "file://" + *downloaded : packaged + ".mp3"));
    AudioClipRequest request = downloaded ? AudioClip::loadFileAsync(*downloaded) : AudioClip::loadAsync(packaged);
    co_await wait::done(request);
    if (generation != loadGeneration_) co_return;  // a newer load replaced this one
    if (!request.succeeded() || !source) {
        OnClipFailed(request.error());
        co_return;
    }
    source->setClip(request.clip());
    OnClipLoaded();
}

void MusicPlayer::OnClipFailed(const std::string& reason) {
    Log::error("Song audio could not be loaded: " + reason);
    // When both tracks fail, the second failure is logged but not raised again.
    if (loadErrorRaised_ || loadCompletedRaised) return;
    loadErrorRaised_ = true;
    if (onLoadMusicError.hasListeners()) onLoadMusicError.raise();
}

void MusicPlayer::OnClipLoaded() {
    Log::info(std::string("Load song complete ") + (hasClip(instSource) ? " audio 1 " : " ") +
              (hasClip(voiceSource) ? " audio 2" : ""));
    if (!song || loadCompletedRaised || loadErrorRaised_) return;
    const bool allLoaded = hasClip(instSource) && (!song->hasVocal || hasClip(voiceSource));
    if (!allLoaded) return;
    // Set before the event: a listener may start the next load from it, and setting the flag
    // afterwards would undo that load's reset.
    loadCompletedRaised = true;
    onLoadMusicCompleted.raise();
}

void MusicPlayer::Play() {
    if (!instSource) return;
    // Asks the current song, not the source: the vocal source can still hold an earlier song's
    // clip, which must stay silent.
    if (usesVocalTrack() && voiceSource) {
        const std::array<AudioSource*, 2> both{instSource.get(), voiceSource.get()};
        AudioSource::playTogether(both);
    } else {
        instSource->play();
    }
}

void MusicPlayer::PlayFrom(double seconds) {
    if (!instSource) return;
    // Both positions are set before Play, so the tracks start already aligned.
    instSource->setTime(seconds);
    if (usesVocalTrack() && voiceSource) voiceSource->setTime(seconds);
    Play();
}

void MusicPlayer::Pause() {
    if (instSource) instSource->pause();
    if (usesVocalTrack() && voiceSource) voiceSource->pause();
}

float MusicPlayer::GetLength() const {
    return hasClip(instSource) ? static_cast<float>(instSource->clip()->length()) : 0.0f;
}

void MusicPlayer::SetVolume(bool vocal, float volume) {
    const Ref<AudioSource>& source = vocal ? voiceSource : instSource;
    if (source) source->setVolume(volume);
}

// Unlike Play and Pause, this reaches the vocal source even when the song has no vocals, so the
// speed also holds for a later song that has them.
void MusicPlayer::ChangePlaybackSpeed(float speed) {
    if (instSource) instSource->setPitch(speed);
    if (voiceSource) voiceSource->setPitch(speed);
}

void MusicPlayer::Dispose() {
    if (!instSource) return;
    for (const Ref<AudioSource>& source : {instSource, voiceSource}) {
        if (!hasClip(source)) continue;
        // This share keeps the clip alive once the source lets go of it, so its audio data can be
        // unloaded after playback has stopped.
        std::shared_ptr<AudioClip> clip = source->clip();
        source->stop();
        source->setClip(nullptr);
        clip->unloadAudioData();
    }
}

}  // namespace tunefall
