#pragma once
// Plays a song from its instrumental track and, for songs with vocals, its
// separate vocal track. The two tracks are started on the same sample and
// re-pitched together, so they never drift apart; the instrumental's playback
// time is the music time of the whole game.
//
// Each load ends in exactly one event for its owner: completion once every
// track of the song has its clip (whichever finishes last), or an error as soon
// as one track cannot be loaded.
#include <memory>
#include <optional>
#include <string>

#include "catalogue/Song.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace tunefall {

class MusicPlayer : public engine::Component {
public:
    using LoadMusicHandler = engine::Event<>;

    engine::Ref<engine::AudioSource> instSource;
    engine::Ref<engine::AudioSource> voiceSource;
    std::optional<Song> song;
    bool loadCompletedRaised = false;
    LoadMusicHandler onLoadMusicCompleted;
    LoadMusicHandler onLoadMusicError;

    void LoadSongAudio(const Song& song);
    void Play();
    // Both tracks (paused or stopped) start `seconds` into the song, on one sample.
    void PlayFrom(double seconds);
    void Pause();
    bool IsPlaying() const { return instSource && instSource->isPlaying(); }
    // Seconds of the instrumental clip; 0 before it has loaded.
    float GetLength() const;
    void SetVolume(bool vocal, float volume);
    void ChangePlaybackSpeed(float speed);
    // Stops both tracks and frees their decoded audio.
    void Dispose();

    // "<data folder>/MusicData/<name>.mp3" when it exists, else none: the
    // packaged "MusicData/<name>" is played.
    static std::optional<std::string> DownloadedAudioFile(const std::string& fileName);

protected:
    void onCreate() override;

private:
    engine::Routine LoadClipRoutine(engine::Ref<engine::AudioSource> source, std::string fileName);
    void LoadClip(engine::AudioSource* source, const std::string& fileName);
    void OnClipLoaded();
    void OnClipFailed(const std::string& reason);
    bool usesVocalTrack() const { return song && song->hasVocal; }
    bool hasClip(const engine::Ref<engine::AudioSource>& source) const { return source && source->clip(); }

    int loadGeneration_ = 0;
    bool loadErrorRaised_ = false;
};

}  // namespace tunefall
