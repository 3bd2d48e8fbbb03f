/*
 * Holds the run's playlist, position and scores, and resolves the current song by looking up the
 * playlist's id in the catalogue. Menu starts fill the playlist with chosen songs, while the debug
 * commands replace it with the whole catalogue and reload the play scene. Finished songs report
 * through AddScore, which updates the run, week and song totals and hands them to the high scores.
 * Nearly everything reads the catalogue, which Init loads.
 */
#include "rhythm/LevelController.h"

#include <algorithm>

#include "core/DebugConsole.h"
#include "core/GameConstants.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "platform/PlatformServices.h"
#include "rhythm/GameController.h"
#include "services/GameStatic.h"

namespace tunefall {
namespace {

using engine::Log;

const bool registered = engine::ComponentType::registerType<LevelController>();

void logMissingLevel(const std::string& id) { Log::error("Can not find level id " + id); }

}  // namespace

void LevelController::Init() {
    PlatformServices::analytics().initialise();
    DebugConsole::AddCommand("cl", "Change level", std::function<void(int)>(&LevelController::ChangeLevel));
    DebugConsole::AddCommand("nl", "Next level", std::function<void()>(&LevelController::NextLevel));
    DebugConsole::AddCommand("cw", "Change week", std::function<void(int)>(&LevelController::ChangeWeek));
    DebugConsole::AddCommand("cli", "Change level id",
                             std::function<void(std::string)>([](std::string id) { ChangeLevelId(id); }));
    // A failed load is only logged: catalogue() then returns an empty list, so lookups find
    // nothing instead of dereferencing null.
    songData = SongData::LoadPackaged();
    if (!songData) Log::error("Song Data is null");
}

const std::vector<Song>& LevelController::catalogue() const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::vector<Song> kNoSongs;
    return songData ? songData->listSong : kNoSongs;
}

std::optional<int> LevelController::catalogueIndexOf(const std::string& id) const {
    const auto& songs = catalogue();
    auto it = std::find_if(songs.begin(), songs.end(), [&id](const Song& song) { return song.id == id; });
    if (it == songs.end()) return std::nullopt;
    return static_cast<int>(it - songs.begin());
}

// Ids are copied in catalogue order, so a catalogue index serves directly as the playlist
// position.
void LevelController::playCatalogueFrom(int index) {
    playlist.clear();
    for (const Song& song : catalogue()) playlist.push_back(song.id);
    currentSongId = index;
}

void LevelController::StartGame(std::vector<std::string> songIds) {
    if (songIds.empty() && !catalogue().empty()) songIds.push_back(catalogue().front().id);
    playlist = std::move(songIds);
    currentScore = 0;
    currentSongId = 0;
    gameMode = GameMode::StoryMode;
}

void LevelController::StartGame(GameMode mode, const std::string& levelId, bool tryWeek) {
    Log::info("StartGame :: gameMode :: " + GameModeName(mode) + " -- levelId :: " + levelId);
    isTryWeek = tryWeek;
    gameMode = mode;
    std::string chosenId = levelId;
    playlist.clear();
    // Story mode ignores levelId: the songs of currentWeek form the playlist and the first of them
    // becomes the chosen song.
    if (mode == GameMode::StoryMode) {
        const std::vector<const Song*> weekSongs = GetWeekSong(currentWeek);
        chosenId = weekSongs.empty() ? std::string() : weekSongs.front()->id;
        isSwapCharacter = false;
        Log::info(">>>>>levelID :: " + chosenId + " -- currentWeek :: " + std::to_string(currentWeek));
        for (const Song* song : weekSongs) playlist.push_back(song->id);
    }
    // An id the catalogue lacks is logged and replaced by the first catalogue song. The playlist
    // is cleared too, so the check below refills it with that single song; free play gets its one
    // entry the same way.
    if (!catalogueIndexOf(chosenId)) {
        logMissingLevel(chosenId);
        playlist.clear();
        if (!catalogue().empty()) chosenId = catalogue().front().id;
    }
    if (playlist.empty() && !chosenId.empty()) playlist.push_back(chosenId);
    currentSongId = 0;
    // Free play makes the week follow the song; in story mode the week was the input and stays as
    // it is.
    if (mode == GameMode::FreePlay) {
        if (const Song* song = GetCurrentSong()) currentWeek = song->week;
    }
    currentScore = 0;
    weekScore = 0;
    // No week has been counted yet, so the first AddScore opens a new week total.
    scoreWeek = -1;
}

const Song* LevelController::GetCurrentSong() const {
    if (currentSongId < 0 || currentSongId >= static_cast<int>(playlist.size())) return nullptr;
    const auto index = catalogueIndexOf(playlist[currentSongId]);
    return index ? &catalogue()[*index] : nullptr;
}

const Song* LevelController::NextSong() {
    // The size is cast before 1 is subtracted: an empty playlist gives -1 and returns here, where
    // an unsigned size would wrap. With three songs, position 2 is the last and stays unchanged.
    if (currentSongId >= static_cast<int>(playlist.size()) - 1) return nullptr;
    ++currentSongId;
    return GetCurrentSong();
}

const Song* LevelController::PreviousSong() {
    if (currentSongId <= 0) return nullptr;
    --currentSongId;
    return GetCurrentSong();
}

void LevelController::AddScore(int score) {
    const Song* song = GetCurrentSong();
    // Added before the song is checked, so the run's total survives even when no current song can
    // be found.
    currentScore += score;
    if (!song) {
        Log::error("AddScore without a current song; only the run's score was kept");
        GameStatic::saveHighScore("mode-story", currentScore);
        return;
    }
    // The week total restarts whenever the song's week changes. Scores of 100 and 200 in week 1,
    // then 50 in week 2, give week totals of 100, 300 and 50, while the run's total reaches 350.
    if (song->week == scoreWeek) {
        weekScore += score;
    } else {
        weekScore = score;
        scoreWeek = song->week;
    }
    GameStatic::saveHighScore(song->id, score);
    GameStatic::saveHighScore("mode-story", currentScore);
    GameStatic::saveHighScore("week-" + std::to_string(scoreWeek), weekScore);
}

bool LevelController::CanUnlockSong() const { return gameMode == GameMode::StoryMode && !isTryWeek; }

// The pointers refer to entries inside songData, so they must not be used after songData is
// replaced or released.
std::vector<const Song*> LevelController::GetWeekSong(int week) const {
    std::vector<const Song*> songs;
    for (const Song& song : catalogue()) {
        if (song.week == week) songs.push_back(&song);
    }
    return songs;
}

int LevelController::GetMaxWeek() const {
    if (catalogue().empty()) return 0;
    // Takes the last catalogue song's week as the highest, which relies on the catalogue being
    // ordered by week. A last week of 7 with a limit of 5 gives 5.
    return std::min(catalogue().back().week, GameConstants::MAX_WEEK_IN_GAME);
}

void LevelController::reloadPlayScene() {
    GameStatic* hub = GameStatic::ins->get();
    if (!hub || !hub->gameController) return;
    hub->gameController->ReloadScene();
}

void LevelController::ChangeLevel(int index) {
    LevelController* self = Instance();
    if (!self) return;
    // A bad index only moves the position back to 0; the playlist is kept and the scene is not
    // reloaded.
    if (index < 0 || index >= static_cast<int>(self->catalogue().size())) {
        self->currentSongId = 0;
        logMissingLevel(std::to_string(index));
        return;
    }
    self->playCatalogueFrom(index);
    reloadPlayScene();
}

void LevelController::NextLevel() {
    LevelController* self = Instance();
    if (!self) return;
    const Song* current = self->GetCurrentSong();
    // Without a current song, -1 leads to index 0, the first catalogue song. After the last song
    // the index equals the catalogue's size, which ChangeLevel rejects as missing.
    const int index = current ? self->catalogueIndexOf(current->id).value_or(-1) : -1;
    ChangeLevel(index + 1);
}

void LevelController::ChangeWeek(int week) {
    LevelController* self = Instance();
    if (!self) return;
    const std::vector<const Song*> weekSongs = self->GetWeekSong(week);
    if (weekSongs.empty()) {
        self->currentSongId = 0;
        logMissingLevel("of week " + std::to_string(week));
        return;
    }
    // The lookup can be dereferenced unchecked because GetWeekSong took this song from the same
    // catalogue.
    self->playCatalogueFrom(*self->catalogueIndexOf(weekSongs.front()->id));
    reloadPlayScene();
}

void LevelController::ChangeLevelId(const std::string& id) {
    LevelController* self = Instance();
    if (!self) return;
    const std::optional<int> index = self->catalogueIndexOf(id);
    if (!index) {
        self->currentSongId = 0;
        logMissingLevel(id);
        return;
    }
    // The playlist must be in place before the reload, since it decides which song is current.
    self->playCatalogueFrom(*index);
    reloadPlayScene();
}

}  // namespace tunefall
