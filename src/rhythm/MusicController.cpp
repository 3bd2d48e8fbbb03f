/*
 * Loads a song's chart and track, hands out chart rows as the track time reaches them, raises
 * beats and detects the end of the song. Init must run before LoadMusic, which refuses an empty
 * chart and then waits for the player's events. Success sets canStartGame and starts the
 * controller's game; failure clears the flags and reports the problem. From then on the track's
 * play time drives the beats and the end check, while beats before the music use the time since
 * the scene was loaded.
 */
#include "rhythm/MusicController.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/GameConstants.h"
#include "engine/log/Log.h"
#include "engine/math/ClampedNumber.h"
#include "engine/object/ComponentType.h"
#include "engine/time/Time.h"
#include "rhythm/GameController.h"
#include "rhythm/LevelController.h"

namespace tunefall {
namespace {

using engine::Log;

const bool registered = engine::ComponentType::registerType<MusicController>();

// The music counts as started from this track time on; before it the beat
// runs from the time since the scene was loaded.
constexpr float kMusicStartedTime = 0.1f;
constexpr float kEndMargin = 0.1f;
constexpr float kStopRowsBeforeEnd = 1.0f;
// A track shorter than its chart's last tile by more than this is broken (cut
// off), not a chart whose last tiles the song's end drops.
constexpr float kShortestTrackMargin = 2.0f;

// Shortest form that reads back as the same float ("70.5", "0.1").
std::string shortFloat(float value) {
    char buffer[32];
    // Nine significant digits are enough to restore any float, so the loop ends with an exact form
    // at the latest there. For 70.5, one digit gives 7e+01, which reads back as 70, and three
    // digits give 70.5.
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

}  // namespace

std::string MusicController::LevelFileName(const Song& song, DifficultMode difficulty) {
    std::string name = song.GetFileId();
    // Normal difficulty uses the bare file id; the others append a dash and the mode's name.
    if (difficulty != DifficultMode::normal) name += "-" + DifficultModeName(difficulty);
    return name;
}

void MusicController::Init(const Song& song, GameController* controller) {
    song.LogInfo();
    currentSong = song;
    gameController = controller;
    // The chart has to be loaded first: resetData clears the flags in its notes, and bpm is read
    // from it.
    LoadLevelData(song);
    resetData();
    bpm = levelData.bpm;
}

void MusicController::LoadLevelData(const Song& song) {
    LevelController* progression = LevelController::Instance();
    // Without a LevelController the chart for normal difficulty is loaded.
    const DifficultMode difficulty = progression ? progression->gameDifficultMode : DifficultMode::normal;
    levelData = SongLevelFile(song.id, LevelFileName(song, difficulty));
}

void MusicController::resetData() {
    currentSegmentIndex = 0;
    currentNoteIndex = 0;
    // The played state lives in the notes as well as in the two indices, so a rewind has to clear
    // both. A first note left marked as generated would block its row and every row after it.
    for (ChartSegment& segment : levelData.segments) {
        for (ChartRow& row : segment.notes) {
            for (ChartTileEntry& entry : row) {
                for (std::span<LevelNote> list : {entry.notes, entry.extra_notes}) {
                    for (LevelNote& note : list) note.isGenerated = note.isPlayed = false;
                }
            }
        }
    }
    canStartGame = false;
    canGenerateNextNote = true;
}

ChartRow* MusicController::getNextNotes(bool /*isBonusTime*/, float time) { return GetNextNotesFromChart(time); }

// Returns at most one row per call, or null when the next row is not due or the chart is finished.
// It needs at least one row in each segment, one tile in each row and one note in a row's first
// tile, because front() is taken unchecked.
ChartRow* MusicController::GetNextNotesFromChart(float time) {
    if (currentSegmentIndex >= static_cast<int>(levelData.segments.size())) return nullptr;
    ChartSegment& segment = levelData.segments[currentSegmentIndex];
    ChartRow& row = segment.notes[currentNoteIndex];
    const ChartTileEntry& first = row.front();
    LevelNote& note = first.notes.front();
    if (note.isGenerated || time < first.start_time) return nullptr;
    note.isGenerated = true;
    // Moves to the next row, or to row 0 of the next segment after the last one: in a segment of
    // three rows, index 2 becomes 3 and wraps. The returned row was bound before this step, so it
    // is unaffected.
    if (++currentNoteIndex >= static_cast<int>(segment.notes.size())) {
        ++currentSegmentIndex;
        currentNoteIndex = 0;
    }
    return &row;
}

void MusicController::LoadMusic(const Song& song) {
    Log::info("StartLoadMusic :: " + shortFloat(static_cast<float>(engine::Time::realtimeSinceStartup())));
    if (levelData.segments.empty()) {
        Log::error("The chart of " + song.id + " has no tiles: the song cannot be played");
        failLoad(SongLoadProblem::Chart);
        return;
    }
    if (!musicPlayer) {
        Log::error("SongAudioLoadError");
        return;
    }
    // Drops the handlers of an earlier load, so that a repeated call does not run them twice. The
    // subscribed player is remembered separately because the tokens belong to it, even if
    // musicPlayer changes later.
    unsubscribeFromPlayer();
    subscribedPlayer_ = musicPlayer;
    loadedToken_ = musicPlayer->onLoadMusicCompleted.add([this] { OnMusicLoaded(); });
    errorToken_ = musicPlayer->onLoadMusicError.add([this] { OnMusicLoadError(); });
    // Comes after both subscriptions, so a result raised during this very call is still heard.
    musicPlayer->LoadSongAudio(song);
}

void MusicController::unsubscribeFromPlayer() {
    if (MusicPlayer* player = subscribedPlayer_.get()) {
        player->onLoadMusicCompleted.remove(loadedToken_);
        player->onLoadMusicError.remove(errorToken_);
    }
    subscribedPlayer_.reset();
}

void MusicController::OnMusicLoaded() {
    const float length = musicPlayer ? musicPlayer->GetLength() : 0.0f;
    const float chartEnd = levelData.lastTileTime();
    // For a chart ending at 100 s, a track of 97.5 s is rejected and one of 98.5 s is accepted. A
    // missing player counts as length 0.
    if (length < chartEnd - kShortestTrackMargin) {
        Log::error("SongAudioLoadError");
        Log::error("The track of " + levelData.id + " lasts " + shortFloat(length) + " s, far short of its chart (" +
                   shortFloat(chartEnd) + " s)");
        failLoad(SongLoadProblem::Audio);
        return;
    }
    canStartGame = true;
    canGenerateNextNote = true;
    Log::info("SongAudioLoadFinished");
    Log::info("totalTime :: " + shortFloat(musicPlayer ? musicPlayer->GetLength() : 0.0f));
    if (gameController) gameController->startGame(1);
    beatIndex = 0;
    preStartBeatIndex = 0;
}

void MusicController::OnMusicLoadError() {
    Log::error("SongAudioLoadError");
    failLoad(SongLoadProblem::Audio);
}

// Clearing both flags stops music beats and row generation before the controller is told which
// part failed.
void MusicController::failLoad(SongLoadProblem problem) {
    canStartGame = false;
    canGenerateNextNote = false;
    if (gameController) gameController->SongLoadFailed(problem);
}

void MusicController::PlayMusic() {
    if (musicPlayer) musicPlayer->Play();
}

void MusicController::PlayMusicAt(float seconds) {
    if (musicPlayer) musicPlayer->PlayFrom(seconds);
}

bool MusicController::IsMusicPlaying() const { return musicPlayer && musicPlayer->IsPlaying(); }

void MusicController::PauseMusic() {
    if (musicPlayer) musicPlayer->Pause();
}

float MusicController::GetCurrentTimePlay() const {
    // A time of 0 keeps onUpdate on its branch for beats before the music.
    if (!musicPlayer || !musicPlayer->instSource) return 0;
    return static_cast<float>(musicPlayer->instSource->time());
}

bool MusicController::CheckEndSong() {
    const float length = musicPlayer ? musicPlayer->GetLength() : 0.0f;
    if (length <= 0) return false;  // no track, no end: a song without audio never counts as played
    // Two frames plus the margin let the check succeed before the track itself runs out. At 60 s
    // with frames of 0.02 s, the end is 59.86 s and new rows stop after 58.86 s.
    const float end = length - 2 * engine::Time::deltaTime() - kEndMargin;
    const float time = GetCurrentTimePlay();
    if (canGenerateNextNote && time > end - kStopRowsBeforeEnd) canGenerateNextNote = false;
    if (time >= end) {
        PauseMusic();
        return true;
    }
    return false;
}

void MusicController::onUpdate() {
    // Also guards the division below; no beats are raised until a chart with a positive tempo is
    // loaded.
    if (bpm <= 0) return;
    const double secondsPerBeat = 60.0 / bpm;
    const double delay = GameConstants::DELAY_TIME_PLAY_MUSIC + GameConstants::DELAY_TIME_DEFAULT;
    const float trackTime = GetCurrentTimePlay();
    if (trackTime < kMusicStartedTime) {
        const double sinceLoad = engine::Time::timeSinceLevelLoad();
        if (sinceLoad - delay > secondsPerBeat * preStartBeatIndex) {
            // The number is recomputed from the time instead of incremented, so a long frame
            // raises one beat and does not catch up on the missed ones. At 120 bpm, 1.7 s gives
            // floor(3.4) + 1 = 4.
            preStartBeatIndex = engine::clampedInt(std::floor(sinceLoad / secondsPerBeat) + 1, "Beat number before the music");
            RaiseBeat();
        }
    } else if (canStartGame) {
        if (trackTime - delay > secondsPerBeat * beatIndex) {
            beatIndex = engine::clampedInt(std::floor(trackTime / secondsPerBeat) + 1, "Beat number of the music");
            RaiseBeat();
        }
    }
}

void MusicController::RaiseBeat() {
    if (onBPMTick.hasListeners()) onBPMTick.raise(levelData.bpm);
    if (onTick.hasListeners()) onTick.raise(levelData.bpm);
}

void MusicController::Dispose() {
    // Unsubscribes first, so events raised while the player is being disposed do not reach this
    // object.
    unsubscribeFromPlayer();
    if (musicPlayer) musicPlayer->Dispose();
}

void MusicController::onDestroy() {
    // The handlers capture this object, so they must be removed before it goes away; the player
    // may outlive it.
    unsubscribeFromPlayer();
    BPMTick::onDestroy();
}

}  // namespace tunefall
