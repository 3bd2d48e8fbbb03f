/*
 * Derives a song's file names, play speed, search names and second-singer unlock from its own
 * fields. The audio names build on GetFileId, so they share one base. The unlock is not a field:
 * it lives in the preferences under a key made from id, so it holds for every Song object with
 * that id.
 */
#include "catalogue/Song.h"

#include <algorithm>
#include <utility>

#include "catalogue/SwapCharacterSelect.h"
#include "core/CustomDebug.h"
#include "core/StringUtils.h"
#include "engine/prefs/Prefs.h"

namespace tunefall {
namespace {

const char* trueFalse(bool value) { return value ? "True" : "False"; }

std::string swapCharacterKey(const std::string& id) { return "IsUnlockChar2" + id; }

}  // namespace

Song::Song(std::string id, std::string fileId, std::string songName, std::string singer, bool unlock, bool isOnline,
           bool hasSongData, bool hasVocal)
    : songName(std::move(songName)),
      singer(std::move(singer)),
      id(std::move(id)),
      fileId(std::move(fileId)),
      hasVocal(hasVocal),
      unlock(unlock),
      IsOnline(isOnline),
      hasSongData(hasSongData) {
    // The parameters hide the members of the same name and have been moved from by now; the member
    // function reads the filled members.
    UpdateSearchNames();
}

std::string Song::GetFileId() const { return fileId.empty() ? id : fileId; }

// With fileId "abc", a song with vocals gives "abc_Inst" and "abc_Voices"; one without gives "abc"
// for both.
std::string Song::GetInstFileName() const { return hasVocal ? GetFileId() + "_Inst" : GetFileId(); }

std::string Song::GetVoicesFileName() const { return hasVocal ? GetFileId() + "_Voices" : GetFileId(); }

float Song::GetSpeedMultiple(DifficultMode mode) const {
    switch (mode) {
        case DifficultMode::hard: return speedMultipleHard;
        case DifficultMode::easy: return speedMultipleEasy;
        default: return speedMultiple;
    }
}

// Code that changes singer or songName after construction must call this again, or the search
// names go stale.
void Song::UpdateSearchNames() {
    singerUnicode = StringUtils::ConvertStringToUnUnicode(singer);
    songNameUnicode = StringUtils::ConvertStringToUnUnicode(songName);
}

bool Song::IsSwapCharacterUnlocked() const {
    if (engine::Prefs::getInt(swapCharacterKey(id), 0) > 0) return true;
    const auto& defaults = SwapCharacterSelect::defaultUnlockSongIds;
    return std::find(defaults.begin(), defaults.end(), id) != defaults.end();
}

// Sets the preference only; the caller decides when to save.
void Song::UnlockSwapCharacter() const { engine::Prefs::setInt(swapCharacterKey(id), 1); }

void Song::LogInfo() const {
    CustomDebug::Log("id :: " + id + " - fileID :: " + fileId + " - songName :: " + songName + " - singer :: " + singer +
                     " - unlock :: " + trueFalse(unlock) + " - isOnline :: " + trueFalse(IsOnline) +
                     " - hasSongData :: " + trueFalse(hasSongData));
}

}  // namespace tunefall
