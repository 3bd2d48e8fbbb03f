#pragma once
// The sequencer of the play scene: owns the current song's chart and its
// two-track audio, hands the chart's rows out when the music reaches them,
// tells when the song ends and drives the beat from the music time.
//
// Invariants: every row is handed out at most once between two rewinds, in
// chart order, because only the next row's first note is looked at and its
// isGenerated flag guards it; the music time is always the instrumental
// track's own playback time, so tiles, beats and the end test share one clock.
#include <optional>
#include <string>

#include "catalogue/Song.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "rhythm/BPMTick.h"
#include "rhythm/DifficultMode.h"
#include "rhythm/MusicPlayer.h"
#include "rhythm/SongLevelFile.h"
#include "rhythm/SongLoadError.h"

namespace tunefall {

class GameController;

class MusicController : public BPMTick {
public:
    using BPMTickHandler = engine::Event<int>;

    GameController* gameController = nullptr;
    engine::Ref<MusicPlayer> musicPlayer;
    std::optional<Song> currentSong;
    SongLevelFile levelData;
    int currentSegmentIndex = 0;
    int currentNoteIndex = 0;
    bool canStartGame = false;
    bool canGenerateNextNote = true;
    int beatIndex = 0;
    int preStartBeatIndex = 0;
    BPMTickHandler onBPMTick;

    void Init(const Song& song, GameController* controller);
    void Dispose();

    virtual bool CanGenerateNextNote() const { return canGenerateNextNote; }
    virtual void PauseMusic();
    // The next row once `time` has reached it, else none. The bonus flag is
    // not used by the game: a true flag gives the same rows.
    virtual ChartRow* getNextNotes(bool isBonusTime, float time);
    virtual void SetCanGenerateNextNote(bool value) { canGenerateNextNote = value; }
    virtual void resetData();
    virtual void LoadMusic(const Song& song);
    virtual void PlayMusic();
    // Plays (or resumes) the song from this music time.
    virtual void PlayMusicAt(float seconds);
    virtual bool IsMusicPlaying() const;
    virtual bool CanStartGame() const { return canStartGame; }
    virtual void SetCanStartGame(bool value) { canStartGame = value; }
    virtual float GetCurrentTimePlay() const;
    virtual bool CheckEndSong();

    // The chart of a song at a difficulty: its file id, plus "-easy" or "-hard"
    // unless the difficulty is normal.
    static std::string LevelFileName(const Song& song, DifficultMode difficulty);

    static void describe(engine::Schema<MusicController>& s) {
        s.base<BPMTick>().field("musicPlayer", &MusicController::musicPlayer);
    }

protected:
    virtual void LoadLevelData(const Song& song);
    void onUpdate() override;
    void onDestroy() override;

private:
    ChartRow* GetNextNotesFromChart(float time);
    void OnMusicLoaded();
    void OnMusicLoadError();
    // The song cannot start: tells the play controller.
    void failLoad(SongLoadProblem problem);
    void RaiseBeat();
    void unsubscribeFromPlayer();

    engine::Ref<MusicPlayer> subscribedPlayer_;
    MusicPlayer::LoadMusicHandler::Token loadedToken_ = 0;
    MusicPlayer::LoadMusicHandler::Token errorToken_ = 0;
};

}  // namespace tunefall
