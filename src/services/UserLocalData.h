#pragma once
// The player's progress that crosses the song and overworld halves of the
// game: play counters, the story flags that cleared songs set, and where the
// player stands in the overworld. Every value lives in the preferences and is
// saved at once after each write, so a crash never loses a cleared song; only
// the teleport just left (currentTeleportId) lives in memory.
#include <string>

#include "core/Singleton.h"

namespace tunefall {

class UserLocalData : public Singleton<UserLocalData> {
public:
    // Stands for "no position" in the two stored coordinates.
    static constexpr int CurrentPlayerPositionNone = 99999;
    static constexpr const char* kDefaultPlayerScene = "HomePlayer";

    // Name of the teleport the player last left through; not stored.
    std::string currentTeleportId;

    static int getNumberTimePlayGame();
    static void setNumberTimePlayGame(int count);
    static void countNumberTimePlayGame();
    static int getNumberTimePlaySongs();
    static void setNumberTimePlaySongs(int count);
    static void countNumberTimePlaySongs();

    // True only for a stored 1.
    static bool IsClearedFlag(const std::string& name);
    static void SetFlagCleared(const std::string& name, int value);

    std::string CurrentPlayerScene() const;
    void setCurrentPlayerScene(const std::string& scene);
    // CurrentPlayerPositionNone when no position is stored.
    float CurrentPlayerPositionX() const;
    void setCurrentPlayerPositionX(float x);
    float CurrentPlayerPositionY() const;
    void setCurrentPlayerPositionY(float y);

    // A new game: deletes every key of the preference store, whoever wrote it.
    static void ResetPlayerData();
};

}  // namespace tunefall
