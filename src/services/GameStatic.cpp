/*
 * Holds a scene's song catalogue and gives access to the player's saved state, kept in Prefs under
 * fixed keys or keys made of a prefix and an id. The static accessors need no hub, while the
 * catalogue methods read songData. onCreate publishes the hub, makes sure of the catalogue and
 * then settles which songs are unlocked, in that order. recordAdWatch and unlockSongEarned write
 * several keys under one save. PlaySong checks a song's chart and audio behind the loading overlay
 * and calls back only when both are ready.
 */
#include "services/GameStatic.h"

#include <algorithm>

#include "catalogue/BuiltInSongIds.h"
#include "catalogue/home/RatePopup.h"
#include "catalogue/home/SettingController.h"
#include "catalogue/list/MainUI.h"
#include "catalogue/store/StoreController.h"
#include "core/AlphaLoading.h"
#include "core/GameConstants.h"
#include "core/GameUtils.h"
#include "core/ImageDownloader.h"
#include "core/ObjectFileStore.h"
#include "core/StringUtils.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/JsonFile.h"
#include "platform/PlatformServices.h"
#include "rhythm/MusicPlayer.h"
#include "rhythm/Tutorial.h"
#include "services/UserLocalData.h"

namespace tunefall {
namespace {

using engine::Prefs;

const bool registered = engine::ComponentType::registerType<GameStatic>();

constexpr int kMaxStars = 3;

std::string keyOf(std::string_view prefix, std::string_view id) { return std::string(prefix) + std::string(id); }

// Saves at once; code that changes several keys together calls Prefs itself and saves once at the
// end.
void storeInt(const std::string& key, int value) {
    Prefs::setInt(key, value);
    Prefs::save();
}

void storeString(const std::string& key, std::string_view value) {
    Prefs::setString(key, value);
    Prefs::save();
}

// "last_songs_unlock" with id appended: below the limit every entry stays; at
// it the oldest one goes.
std::string lastSongsUnlockWith(const std::vector<std::string>& last, std::string_view id) {
    // With a limit of 3, "a,b,c" plus d becomes "b,c,d"; a lone entry is never dropped.
    const bool full = static_cast<int>(last.size()) >= GameConstants::MAX_LAST_SONGS_UNLOCK && last.size() > 1;
    std::string text;
    for (std::size_t i = full ? 1 : 0; i < last.size(); ++i) text += last[i] + ",";
    return text + std::string(id);
}

// The writes of an earned unlock, left for the caller's one save.
void putSongEarned(std::string_view id) {
    Prefs::setInt(keyOf("unlock_song_", id), 1);
    Prefs::setString("last_songs_unlock", lastSongsUnlockWith(GameStatic::getListLastSongsUnlock(), id));
    Prefs::setInt("total_number_song_unlock", GameStatic::getTotalNumberSongUnlock() + 1);
}

// Takes the first row whose bound is above the count, so rows must be in rising order of bound.
// With rows {5,1} and {10,2} and a fallback of 3, a count of 4 gives 1, 5 gives 2 and 10 gives 3.
template <std::size_t Rows>
int thresholdFor(const std::array<std::array<int, 2>, Rows>& table, int unlockedCount, int fallback) {
    for (const auto& [bound, count] : table) {
        if (bound > unlockedCount) return count;
    }
    return fallback;
}

std::vector<std::string> splitAtComma(const std::string& text) {
    std::vector<std::string> parts;
    // Without this an empty text would give one empty entry, and a player with no unlocks would
    // seem to have one.
    if (text.empty()) return parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // At the last part comma is npos, and substr cuts the oversized length at the end of the
        // text.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

const char* trueFalse(bool value) { return value ? "True" : "False"; }

// The audio tracks that the music player loads for the song.
std::vector<std::string> audioTrackNames(const Song& song) {
    std::vector<std::string> names{song.GetInstFileName()};
    if (song.hasVocal) names.push_back(song.GetVoicesFileName());
    return names;
}

// The packaged copy of every track; logs the first one that is missing.
bool packagedAudioReadable(const Song& song) {
    for (const std::string& track : audioTrackNames(song)) {
        const std::string address = "MusicData/" + track + ".mp3";
        engine::Log::info("load from directory :: path :: " + address);
        if (!engine::Files::exists(engine::Resources::root() / address)) {
            engine::Log::error("www :: error :: no packaged file " + address);
            return false;
        }
    }
    return true;
}

bool packagedChartExists(const Song& song) {
    return engine::Resources::exists<engine::TextAsset>("Level/" + song.GetFileId());
}

}  // namespace

void GameStatic::describe(engine::Schema<GameStatic>& s) {
    s.field("songData", &GameStatic::songData)
        .field("boxScoreArea", &GameStatic::boxScoreArea)
        .field("currentScreen", &GameStatic::currentScreen)
        .field("mainUI", &GameStatic::mainUI)
        .field("storeController", &GameStatic::storeController)
        .field("tutorial", &GameStatic::tutorial)
        .field("ratePopup", &GameStatic::ratePopup);
}

void GameStatic::onCreate() {
    ins = this;
    // An authored catalogue is kept. The load has to come before InitSongUnlockStatus, which walks
    // the songs.
    if (!songData) songData = SongData::LoadPackaged();
    InitSongUnlockStatus();
    SettingController::applyToServices();
}

// Every scene of the game has a hub, so the launch is counted by the first
// hub of the run only, not at every scene load.
void GameStatic::onStart() {
    if (*launchCounted) return;
    launchCounted = true;
    UserLocalData::countNumberTimePlayGame();
}

// --- keyed accessors ---

bool GameStatic::isSoundEnale() { return Prefs::getInt("sound", 1) == 1; }
void GameStatic::saveSoundSetting(bool on) { storeInt("sound", on ? 1 : 0); }
bool GameStatic::isMusicEnale() { return Prefs::getInt("music", 1) == 1; }
void GameStatic::saveMusicSetting(bool on) { storeInt("music", on ? 1 : 0); }

// A missing key reads as 0, so an unknown song is locked; any positive status counts as unlocked.
bool GameStatic::isSongUnlock(std::string_view id) { return Prefs::getInt(keyOf("unlock_song_", id), 0) > 0; }
void GameStatic::setSongStatus(std::string_view id, int status) { storeInt(keyOf("unlock_song_", id), status); }
int GameStatic::getNumberAdsOfSong(std::string_view id) { return Prefs::getInt(keyOf("ads_song_", id), 0); }
void GameStatic::setNumberAdsOfSong(std::string_view id, int count) { storeInt(keyOf("ads_song_", id), count); }
bool GameStatic::isFavoriteSong(std::string_view id) { return Prefs::getInt(keyOf("favorite_song_", id), 0) > 0; }
void GameStatic::setFavoriteSong(std::string_view id, int value) { storeInt(keyOf("favorite_song_", id), value); }

int GameStatic::getHighScore(std::string_view key) { return Prefs::getInt(keyOf("high_score_", key), 0); }

bool GameStatic::saveHighScore(std::string_view key, int score) {
    // An equal score is no record, nor is a first score of 0, since a missing key reads as 0.
    if (getHighScore(key) >= score) return false;
    storeInt(keyOf("high_score_", key), score);
    return true;
}

int GameStatic::getHighScoreStar(std::string_view key) { return Prefs::getInt(keyOf("high_score_star_", key), 0); }

bool GameStatic::saveHighScoreStar(std::string_view key, int stars) {
    // Capped before the comparison: 5 stars against a stored 3 become 3 and are no new record.
    stars = std::min(stars, kMaxStars);
    if (getHighScoreStar(key) >= stars) return false;
    storeInt(keyOf("high_score_star_", key), stars);
    return true;
}

int GameStatic::getTotalNumberSongUnlock() { return Prefs::getInt("total_number_song_unlock", 0); }
void GameStatic::setTotalNumberSongUnlock(int count) { storeInt("total_number_song_unlock", count); }
void GameStatic::countTotalNumberSongUnlock() { setTotalNumberSongUnlock(getTotalNumberSongUnlock() + 1); }

std::vector<std::string> GameStatic::getListLastSongsUnlock() {
    return splitAtComma(Prefs::getString("last_songs_unlock", ""));
}

void GameStatic::setListLastSongsUnlock(std::string_view text) { storeString("last_songs_unlock", text); }

// Changes the list alone; the unlock status and the total stay as they are, unlike in
// unlockSongEarned.
void GameStatic::setLastSongsUnlock(std::string_view id) {
    setListLastSongsUnlock(lastSongsUnlockWith(getListLastSongsUnlock(), id));
}

// watched is the new total for the song, not an increment. The single save at the end covers the
// ad count and the unlock it earned.
void GameStatic::recordAdWatch(std::string_view id, int watched, bool unlocks) {
    Prefs::setInt(keyOf("ads_song_", id), watched);
    if (unlocks) putSongEarned(id);
    Prefs::save();
}

// Meant for a song that is still locked: a second call for the same id would list and count it
// again.
void GameStatic::unlockSongEarned(std::string_view id) {
    putSongEarned(id);
    Prefs::save();
}

bool GameStatic::isSetupStatusListSong(int version) { return Prefs::getInt("setup_song_data_version", 0) >= version; }
void GameStatic::setupStatusListSong(int version) { storeInt("setup_song_data_version", version); }
std::string GameStatic::getLastSongID() { return Prefs::getString("last_song_id", GameConstants::DEFAULT_SONG_ID); }
void GameStatic::setLastSongID(std::string_view id) { storeString("last_song_id", id); }
void GameStatic::setTutorial(int value) { storeInt("tutorial", value); }

int GameStatic::getNumDiamond() { return Prefs::getInt("num_diamond", 0); }

int GameStatic::addDiamond(int count) {
    const int total = getNumDiamond() + count;
    storeInt("num_diamond", total);
    return total;
}

// The price and the ball go under one save. The balance is not compared with the price here, so
// the caller must know that the player can afford it.
void GameStatic::buyBall(int ball, int price) {
    Prefs::setInt("num_diamond", getNumDiamond() - price);
    Prefs::setInt("unlock_ball_" + std::to_string(ball), 1);
    Prefs::save();
}

bool GameStatic::isUnlockBall(int ball) { return Prefs::getInt("unlock_ball_" + std::to_string(ball), 0) == 1; }
void GameStatic::unLockBall(int ball) { storeInt("unlock_ball_" + std::to_string(ball), 1); }
int GameStatic::getBallSelected() { return Prefs::getInt("ball_id", 0); }
void GameStatic::saveBallSelected(int ball) { storeInt("ball_id", ball); }

std::optional<nlohmann::json> GameStatic::getSongInfo(std::string_view id) {
    const std::string text = Prefs::getString(keyOf("song_info_", id), "");
    // A song without stored info goes unlogged; text that is not a JSON object is logged and then
    // treated the same.
    if (text.empty()) return std::nullopt;
    engine::Result<nlohmann::json> info = engine::parseJson(text, "Song info of " + std::string(id));
    if (!info || !info.value().is_object()) {
        engine::Log::warning("Song info of " + std::string(id) + " is not a JSON object; ignored");
        return std::nullopt;
    }
    return std::move(info.value());
}

int GameStatic::getNumberAdsNeedToUnLock(int unlockedCount) {
    return thresholdFor(GameConstants::ADS_TO_UNLOCK_BY_INDEX, unlockedCount, GameConstants::NUMBER_ADS_TO_UNLOCK_SONG);
}

int GameStatic::getNumberStarNeedToUnLock(int unlockedCount) {
    return thresholdFor(GameConstants::STARS_TO_UNLOCK_BY_INDEX, unlockedCount,
                        GameConstants::NUMBER_STARS_TO_UNLOCK_SONG);
}

// --- catalogue ---

const std::vector<Song>& GameStatic::catalogue() const {
    // A static empty list lets a reference be returned even when there is no catalogue.
    static const std::vector<Song> kNoSongs;
    return songData ? songData->listSong : kNoSongs;
}

// Null means either that the song is first or that the id is unknown. The pointer leads into the
// catalogue and is valid only as long as its list is unchanged.
const Song* GameStatic::getPreviousSong(std::string_view id) const {
    const std::vector<Song>& songs = catalogue();
    for (std::size_t i = 1; i < songs.size(); ++i) {
        if (songs[i].id == id) return &songs[i - 1];
    }
    return nullptr;
}

const Song* GameStatic::getSongByID(std::string_view id) const {
    for (const Song& song : catalogue()) {
        if (song.id == id) return &song;
    }
    return nullptr;
}

// Gives the index just before the first locked song: with songs 0 to 2 open and 3 locked it is 2.
// It is 0 when the first song is locked, when none is, and for an empty catalogue.
int GameStatic::getFirstSongLock() const {
    const std::vector<Song>& songs = catalogue();
    for (std::size_t i = 0; i < songs.size(); ++i) {
        if (!isSongUnlock(songs[i].id)) return i > 0 ? static_cast<int>(i) - 1 : 0;
    }
    return 0;
}

// Collects up to count locked songs in catalogue order, skipping exceptId. count must be at least
// 1, because the loop ends on the step that brings it to exactly 0.
std::vector<std::string> GameStatic::getListSongIDToUnlock(std::string_view exceptId, int count) const {
    std::vector<std::string> ids;
    for (const Song& song : catalogue()) {
        if (song.id == exceptId) continue;
        if (!isSongUnlock(song.id)) {
            ids.push_back(song.id);
            --count;
        }
        if (count == 0) break;
    }
    return ids;
}

void GameStatic::InitSongUnlockStatus() {
    const int version = GameConstants::SETUP_LIST_SONG_VERSION;
    if (isSetupStatusListSong(version)) return;
    // Stored before the passes, so they run once for a version number; raising
    // SETUP_LIST_SONG_VERSION runs them again when the next hub is created.
    setupStatusListSong(version);
    if (!songData) {
        engine::Log::error("Song Data is null");
        return;
    }
    // The first pass leaves the number of open songs here, and the second goes on from it, since
    // its thresholds depend on that number.
    int count = 0;
    unlockFirstPass(count);
    unlockSecondPass(count);
}

void GameStatic::unlockFirstPass(int& count) const {
    for (const Song& song : catalogue()) {
        if (unlockedInFirstPass(song)) ++count;
    }
}

// Four ways in: a default song, enough stars of its own, an unlock already stored, or enough stars
// on the song before it. Only the stored unlock needs no write. The previous song's stars count,
// not whether it is open.
bool GameStatic::unlockedInFirstPass(const Song& song) const {
    const int starsToUnlock = GameConstants::NUMBER_STARS_TO_UNLOCK_SONG;
    if (GameUtils::ContainsIgnoreCase(kDefaultUnlockSongIds, song.id) || getHighScoreStar(song.id) >= starsToUnlock) {
        setSongStatus(song.id, 1);
        return true;
    }
    if (isSongUnlock(song.id)) return true;
    const Song* previous = getPreviousSong(song.id);
    if (!previous || getHighScoreStar(previous->id) < starsToUnlock) return false;
    setSongStatus(song.id, 1);
    return true;
}

// Also rewrites and recounts a song that is already unlocked when its stars
// reach the threshold: saved states of earlier versions read this way.
void GameStatic::unlockSecondPass(int& count) const {
    for (const Song& song : catalogue()) {
        const bool locked = !isSongUnlock(song.id);
        // count rises within the loop, so an unlock can change what the next song needs: after one
        // unlock at count 4, the following song is measured at 5. Ads matter only for a locked
        // song, stars for both.
        if ((locked && getNumberAdsOfSong(song.id) >= getNumberAdsNeedToUnLock(count)) ||
            getHighScoreStar(song.id) >= getNumberStarNeedToUnLock(count)) {
            setSongStatus(song.id, 1);
            ++count;
        }
    }
}

// --- files ---

bool GameStatic::hasSongData(std::string_view id) {
    // Built-in songs count as present without a file check; for another song "abc" the file
    // "abc.json" is looked for.
    if (GameUtils::ContainsIgnoreCase(kBuiltInSongIds, id)) return true;
    return ImageDownloader::isFileExist(std::string(id) + ".json");
}

bool GameStatic::HasSongAudioFile(const Song& song) {
    const std::vector<std::string> tracks = audioTrackNames(song);
    return std::all_of(tracks.begin(), tracks.end(),
                       [](const std::string& track) { return MusicPlayer::DownloadedAudioFile(track).has_value(); });
}

std::optional<std::vector<std::string>> GameStatic::GetListNewSongsFromServer() {
    return ObjectFileStore::instance().Load<std::vector<std::string>>("list_new_songs_from_server");
}

std::optional<std::vector<std::string>> GameStatic::GetListAllSongsFromServer() {
    return ObjectFileStore::instance().Load<std::vector<std::string>>("list_all_songs_from_server");
}

// --- procedures ---

void GameStatic::PlaySong(const Song& song, std::function<void()> onReady) {
    // The routine keeps its own copy of the song and the callback, so the caller's may go while it
    // waits.
    startRoutine(PrepareSongRoutine(song, std::move(onReady)));
}

// Nothing fetches a missing chart or track yet, so a part that is neither in
// the data folder nor packaged fails the preparation at once instead of
// leaving the overlay up while waiting for it forever.
engine::Routine GameStatic::PrepareSongRoutine(Song song, std::function<void()> onReady) {
    // A part the song does not flag for checking counts as ready: no chart check without
    // hasSongData, no audio check with IsOnline.
    bool dataReady = song.hasSongData ? hasSongData(song.id) : true;
    bool audioReady = song.IsOnline ? true : HasSongAudioFile(song);
    engine::Log::info(std::string("isSongDataReady :: ") + trueFalse(dataReady) + " -- isSongAudioReady :: " +
                      trueFalse(audioReady));
    AlphaLoading::Instance()->StartLoading();
    if (!audioReady) {
        co_await engine::wait::nextFrame();
        audioReady = packagedAudioReadable(song);
    }
    if (!dataReady) dataReady = packagedChartExists(song);
    if (!dataReady) engine::Log::error("Song " + song.id + " cannot be played: its chart is neither stored nor packaged");
    if (!audioReady) engine::Log::error("Song " + song.id + " cannot be played: its audio is neither stored nor packaged");
    // Looked up again, because the overlay may have gone during the wait.
    if (AlphaLoading* overlay = AlphaLoading::instance->get()) overlay->EndLoading();
    // On failure onReady is never called; the log lines above are the only sign.
    if (dataReady && audioReady && onReady) onReady();
}

void GameStatic::ConnectToGooglePlayService() {
    if (*IsConnectedGooglePlayService) return;
    PlatformServices::gameServices().authenticateLocalUser([](bool success) {
        engine::Log::info(std::string("Connected to google play service :: ") + trueFalse(success));
        // A failed sign-in leaves the flag false, so the next call tries again.
        IsConnectedGooglePlayService = success;
    });
}

}  // namespace tunefall
