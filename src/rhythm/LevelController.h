#pragma once
// What is being played, kept across scene loads: mode, difficulty, story week,
// the run's playlist with the position in it, the singer swap and the run's
// scores. It is the single source of the current song: currentSongId is always
// a position in playlist, whichever way the run was started (overworld list,
// menu start, debug command).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "core/Singleton.h"
#include "rhythm/DifficultMode.h"
#include "rhythm/GameMode.h"

namespace tunefall {

class LevelController : public Singleton<LevelController> {
public:
    std::shared_ptr<const SongData> songData;
    int currentSongId = 0;
    GameMode gameMode = GameMode::StoryMode;
    DifficultMode gameDifficultMode = DifficultMode::normal;
    int currentScore = 0;
    int currentWeek = 0;
    bool isSwapCharacter = false;
    std::vector<std::string> playlist;
    int weekScore = 0;
    int scoreWeek = -1;
    bool isTryWeek = false;

    // A story run over these songs; an empty list plays the first catalogue song.
    void StartGame(std::vector<std::string> songIds);
    // A run from the menus: the chosen song in free play, the songs of
    // currentWeek in story mode.
    void StartGame(GameMode mode, const std::string& levelId, bool isTryWeek);

    // None when the playlist position has no catalogue song.
    const Song* GetCurrentSong() const;
    const Song* NextSong();
    const Song* PreviousSong();
    void AddScore(int score);
    bool CanUnlockSong() const;
    std::vector<const Song*> GetWeekSong(int week) const;
    int GetMaxWeek() const;

    // Debug console commands "cl", "nl", "cw" and "cli".
    static void ChangeLevel(int index);
    static void NextLevel();
    static void ChangeWeek(int week);
    static void ChangeLevelId(const std::string& id);

    const std::vector<Song>& catalogue() const;

protected:
    void Init() override;

private:
    // Catalogue position of the song, or none.
    std::optional<int> catalogueIndexOf(const std::string& id) const;
    // The whole catalogue becomes the playlist, at the given position.
    void playCatalogueFrom(int index);
    static void reloadPlayScene();
};

}  // namespace tunefall
