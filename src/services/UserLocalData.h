#pragma once
// The player's progress that outlives a song: play counters and the story
// flags that cleared songs set. Every value lives in the preferences and is
// saved at once after each write, so a crash never loses a cleared song.
#include <string>

#include "core/Singleton.h"

namespace tunefall {

class UserLocalData : public Singleton<UserLocalData> {
public:
    int getNumberTimePlaySongs() const;
    void setNumberTimePlaySongs(int count);
    void countNumberTimePlaySongs();

    bool IsClearedFlag(const std::string& name) const;
    void SetFlagCleared(const std::string& name, int value);
};

}  // namespace tunefall
