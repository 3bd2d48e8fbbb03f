/*
 * Reads and writes the player's progress straight through the preferences, with no copy kept in
 * memory, so a getter sees the latest write at once. Each setter changes one key and then saves; a
 * key that was never written reads as its default.
 */
#include "services/UserLocalData.h"

#include "engine/prefs/Prefs.h"

namespace tunefall {
namespace {

const bool registered = ComponentType::registerType<UserLocalData>();
// These names are the saved data's format: after a rename, existing saves would read as defaults.
constexpr const char* kNumberTimePlayGameKey = "number_time_play_game";
constexpr const char* kNumberTimePlaySongKey = "number_time_play_song";
constexpr const char* kFlagPrefix = "flag_";
constexpr const char* kSceneKey = "current_player_scene";
constexpr const char* kPositionXKey = "current_player_pos_x";
constexpr const char* kPositionYKey = "current_player_pos_y";

void storeInt(const char* key, int value) {
    Prefs::setInt(key, value);
    Prefs::save();
}

void storeFloat(const char* key, float value) {
    Prefs::setFloat(key, value);
    Prefs::save();
}

}  // namespace

int UserLocalData::getNumberTimePlayGame() { return Prefs::getInt(kNumberTimePlayGameKey, 0); }
void UserLocalData::setNumberTimePlayGame(int count) { storeInt(kNumberTimePlayGameKey, count); }
// A missing counter reads as 0, so the first call stores 1.
void UserLocalData::countNumberTimePlayGame() { setNumberTimePlayGame(getNumberTimePlayGame() + 1); }

int UserLocalData::getNumberTimePlaySongs() { return Prefs::getInt(kNumberTimePlaySongKey, 0); }
void UserLocalData::setNumberTimePlaySongs(int count) { storeInt(kNumberTimePlaySongKey, count); }
void UserLocalData::countNumberTimePlaySongs() { setNumberTimePlaySongs(getNumberTimePlaySongs() + 1); }

bool UserLocalData::IsClearedFlag(const std::string& name) { return Prefs::getInt(kFlagPrefix + name, 0) == 1; }

void UserLocalData::SetFlagCleared(const std::string& name, int value) {
    // The value is stored as given, but IsClearedFlag accepts only 1, so writing 0 or 2 makes a
    // cleared flag read as not cleared.
    Prefs::setInt(kFlagPrefix + name, value);
    Prefs::save();
}

std::string UserLocalData::CurrentPlayerScene() const { return Prefs::getString(kSceneKey, kDefaultPlayerScene); }

void UserLocalData::setCurrentPlayerScene(const std::string& scene) {
    Prefs::setString(kSceneKey, scene);
    Prefs::save();
}

float UserLocalData::CurrentPlayerPositionX() const {
    // A float holds 99999 exactly, so callers can compare the result with
    // CurrentPlayerPositionNone for equality.
    return Prefs::getFloat(kPositionXKey, static_cast<float>(CurrentPlayerPositionNone));
}

void UserLocalData::setCurrentPlayerPositionX(float x) { storeFloat(kPositionXKey, x); }

float UserLocalData::CurrentPlayerPositionY() const {
    return Prefs::getFloat(kPositionYKey, static_cast<float>(CurrentPlayerPositionNone));
}

void UserLocalData::setCurrentPlayerPositionY(float y) { storeFloat(kPositionYKey, y); }

void UserLocalData::ResetPlayerData() {
    // The remote configuration's cached texts and the song unlocks and scores share this store and
    // go too. Values already loaded into memory, such as the GameConstants fields and
    // currentTeleportId, are not reset here.
    Prefs::deleteAll();
    Prefs::save();
}

}  // namespace tunefall
