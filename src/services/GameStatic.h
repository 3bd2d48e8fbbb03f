#pragma once
// The data hub of the play and menu scenes: other parts reach the scene's main
// components through GameStatic::ins, and every per-song value kept in the
// preferences goes through its accessors. Key names and the rules that read
// them are part of the saved data: earlier saves must keep reading the same.
// Every writer saves the store at once.
//
// The one-time set-up of the song states runs when a hub is created, at most
// once per GameConstants::SETUP_LIST_SONG_VERSION: the version is recorded
// before anything else, so a set-up that fails half-way is never repeated.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalogue/SongData.h"
#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"

namespace tunefall {

class GameController;
class MainUI;
class RatePopup;
class StoreController;
class Tutorial;

enum class ScreenType { MAIN_MENU_SCREEN = 0, GAME_SCREEN = 1 };

class GameStatic : public engine::Component {
public:
    // The latest instance; a later one replaces it and nothing clears it.
    static inline engine::RunLocal<engine::Ref<GameStatic>> ins;
    // True once the game-services sign-in has reported success.
    static inline engine::RunLocal<bool> IsConnectedGooglePlayService{false};

    // The play scene starts on GAME_SCREEN (authored); the song list writes it
    // as it shows its menu or plays a song in place. The play controller only
    // pauses and resumes with the app while it is GAME_SCREEN.
    ScreenType currentScreen = ScreenType::MAIN_MENU_SCREEN;
    // Parent of the play controller's floating score numbers.
    engine::Ref<engine::Transform> boxScoreArea;
    // Set by the play scene's controller when it is created.
    engine::Ref<GameController> gameController;
    // The scene's song-list frame, ball store, tutorial overlay and rate
    // prompt, where it has them.
    engine::Ref<MainUI> mainUI;
    engine::Ref<StoreController> storeController;
    engine::Ref<Tutorial> tutorial;
    engine::Ref<RatePopup> ratePopup;
    // Revivals used in the current game.
    int numberRevival = 0;
    // The catalogue, in order; the packaged "SongData" when the scene sets none.
    std::shared_ptr<const SongData> songData;

    // Sound switches: "sound", "music" (1 = on, the default).
    static bool isSoundEnale();
    static void saveSoundSetting(bool on);
    static bool isMusicEnale();
    static void saveMusicSetting(bool on);

    // Per song ("unlock_song_", "ads_song_", "favorite_song_" + id).
    static bool isSongUnlock(std::string_view id);
    static void setSongStatus(std::string_view id, int status);
    static int getNumberAdsOfSong(std::string_view id);
    static void setNumberAdsOfSong(std::string_view id, int count);
    static bool isFavoriteSong(std::string_view id);
    static void setFavoriteSong(std::string_view id, int value);

    // "high_score_" + key: any key, not only song ids ("mode-story", "week-2").
    static int getHighScore(std::string_view key);
    // Stores score only when it beats the stored one; true when it did.
    static bool saveHighScore(std::string_view key, int score);
    static int getHighScoreStar(std::string_view key);
    // Stars above 3 count as 3; then the rule of saveHighScore.
    static bool saveHighScoreStar(std::string_view key, int stars);

    // One completed advertisement towards a song: `watched` is the new count;
    // with `unlocks` the song is unlocked, remembered among the last unlocked
    // and counted. Everything goes to the store in one save, so a crash can
    // never keep the watch and lose the unlock it paid for.
    static void recordAdWatch(std::string_view id, int watched, bool unlocks);
    // Unlocks a song as recordAdWatch does, without a watch.
    static void unlockSongEarned(std::string_view id);

    static int getTotalNumberSongUnlock();
    static void setTotalNumberSongUnlock(int count);
    static void countTotalNumberSongUnlock();

    // "last_songs_unlock": ids joined by ",", the newest last, at most
    // GameConstants::MAX_LAST_SONGS_UNLOCK of them after setLastSongsUnlock.
    static std::vector<std::string> getListLastSongsUnlock();
    static void setListLastSongsUnlock(std::string_view text);
    static void setLastSongsUnlock(std::string_view id);

    static bool isSetupStatusListSong(int version);
    static void setupStatusListSong(int version);
    static std::string getLastSongID();
    static void setLastSongID(std::string_view id);
    static void setTutorial(int value);

    // Ball-skin store.
    static int getNumDiamond();
    // Returns the new total.
    static int addDiamond(int count);
    // Pays `price` diamonds for a ball and owns it, in one save.
    static void buyBall(int ball, int price);
    static bool isUnlockBall(int ball);
    static void unLockBall(int ball);
    static int getBallSelected();
    static void saveBallSelected(int ball);

    // "song_info_" + id as a JSON object; none when empty or not an object.
    static std::optional<nlohmann::json> getSongInfo(std::string_view id);

    // Unlock thresholds by the number of songs already unlocked.
    static int getNumberAdsNeedToUnLock(int unlockedCount);
    static int getNumberStarNeedToUnLock(int unlockedCount);

    // Catalogue walks over songData (none or empty without a catalogue).
    const Song* getPreviousSong(std::string_view id) const;
    const Song* getSongByID(std::string_view id) const;
    // Index of the song just above the first locked one; 0 when the first
    // song is locked or none is.
    int getFirstSongLock() const;
    // Up to `count` locked song ids in catalogue order, exceptId left out.
    std::vector<std::string> getListSongIDToUnlock(std::string_view exceptId, int count) const;

    // A built-in id, or a chart stored in the data folder ("<id>.json").
    static bool hasSongData(std::string_view id);
    // The song's audio tracks are stored in the data folder ("MusicData/").
    static bool HasSongAudioFile(const Song& song);
    // Object files of the data folder; none when missing or unreadable.
    static std::optional<std::vector<std::string>> GetListNewSongsFromServer();
    static std::optional<std::vector<std::string>> GetListAllSongsFromServer();

    // Checks the song's chart and audio behind the loading overlay and calls
    // `onReady` once both are there; never when one of them is missing.
    void PlaySong(const Song& song, std::function<void()> onReady);
    // Signs in to the game services unless already connected.
    static void ConnectToGooglePlayService();

    // Defined beside the component types it refers to.
    static void describe(engine::Schema<GameStatic>& s);

protected:
    void onCreate() override;
    void onStart() override;

private:
    static inline engine::RunLocal<bool> launchCounted{false};

    void InitSongUnlockStatus();
    void unlockFirstPass(int& count) const;
    bool unlockedInFirstPass(const Song& song) const;
    void unlockSecondPass(int& count) const;
    const std::vector<Song>& catalogue() const;
    engine::Routine PrepareSongRoutine(Song song, std::function<void()> onReady);
};

}  // namespace tunefall

template <>
struct engine::EnumNames<tunefall::ScreenType> {
    static constexpr std::array<std::pair<std::string_view, tunefall::ScreenType>, 2> values{
        {{"MAIN_MENU_SCREEN", tunefall::ScreenType::MAIN_MENU_SCREEN},
         {"GAME_SCREEN", tunefall::ScreenType::GAME_SCREEN}}};
};
