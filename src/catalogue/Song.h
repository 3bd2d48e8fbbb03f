#pragma once
// The record of one playable song, as the packaged song list stores it. Every
// file name of the song (charts, audio) is derived from its identity here, so
// the chart loader, the music player and the catalogue agree on them.
#include <memory>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/object/Schema.h"
#include "rhythm/DifficultMode.h"

namespace tunefall {

struct Song {
    std::string songName;
    std::string singer;
    std::string id;
    std::string fileId;
    float speedMultipleEasy = 1;
    float speedMultiple = 1;
    float speedMultipleHard = 1;
    bool hasVocal = true;
    int week = 1;
    std::shared_ptr<const engine::Sprite> myCharacterIcon;
    std::shared_ptr<const engine::Sprite> opCharacterIcon;
    bool isDataSwap = false;
    bool unlock = false;
    bool IsOnline = false;
    bool hasSongData = true;
    int costAds = 0;
    std::string songNameUnicode;
    std::string singerUnicode;

    Song() = default;
    Song(std::string id, std::string fileId, std::string songName, std::string singer, bool unlock, bool isOnline,
         bool hasSongData, bool hasVocal);

    // fileId when it is set and not "", else id.
    std::string GetFileId() const;
    std::string GetInstFileName() const;
    std::string GetVoicesFileName() const;
    float GetSpeedMultiple(DifficultMode mode) const;
    void UpdateSearchNames();
    bool IsSwapCharacterUnlocked() const;
    void UnlockSwapCharacter() const;
    void LogInfo() const;

    static void describe(engine::Schema<Song>& s) {
        s.field("songName", &Song::songName)
            .field("singer", &Song::singer)
            .field("id", &Song::id)
            .field("fileId", &Song::fileId)
            .field("speedMultipleEasy", &Song::speedMultipleEasy)
            .field("speedMultiple", &Song::speedMultiple)
            .field("speedMultipleHard", &Song::speedMultipleHard)
            .field("hasVocal", &Song::hasVocal)
            .field("week", &Song::week)
            .field("myCharacterIcon", &Song::myCharacterIcon)
            .field("opCharacterIcon", &Song::opCharacterIcon)
            .field("isDataSwap", &Song::isDataSwap)
            .field("unlock", &Song::unlock)
            .field("IsOnline", &Song::IsOnline)
            .field("hasSongData", &Song::hasSongData)
            .field("costAds", &Song::costAds)
            .field("songNameUnicode", &Song::songNameUnicode)
            .field("singerUnicode", &Song::singerUnicode);
    }
};

}  // namespace tunefall
