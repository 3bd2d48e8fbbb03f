#include "services/UserLocalData.h"

#include "engine/prefs/Prefs.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<UserLocalData>();
constexpr const char* kNumberTimePlaySongKey = "number_time_play_song";
constexpr const char* kFlagPrefix = "flag_";
}  // namespace

int UserLocalData::getNumberTimePlaySongs() const { return Prefs::getInt(kNumberTimePlaySongKey, 0); }

void UserLocalData::setNumberTimePlaySongs(int count) {
    Prefs::setInt(kNumberTimePlaySongKey, count);
    Prefs::save();
}

void UserLocalData::countNumberTimePlaySongs() { setNumberTimePlaySongs(getNumberTimePlaySongs() + 1); }

bool UserLocalData::IsClearedFlag(const std::string& name) const {
    return Prefs::getInt(kFlagPrefix + name, 0) == 1;
}

void UserLocalData::SetFlagCleared(const std::string& name, int value) {
    Prefs::setInt(kFlagPrefix + name, value);
    Prefs::save();
}

}  // namespace tunefall
