#pragma once
// Whether a song of the list is open, and how many rewarded advertisements
// still open it: the list's rows, the unlock by advertisements and the
// unlock screen all read a song's lock through here.
//
// A locked song always shows at least one advertisement to go: a song that
// needs none (its `unlock` flag, or watches that already reach the threshold,
// as a save written before an unlock could leave) is opened when its row is
// shown instead of waiting behind "x0".
#include "catalogue/Song.h"

namespace tunefall {

struct SongLockState {
    bool unlocked = false;
    int adsTotal = 0;      // advertisements the song costs
    int adsRemaining = 0;  // still to watch; 0 once unlocked, at least 1 while locked
};

class SongLock {
public:
    // The song's state; opens it (one save) when it needs no more advertisements.
    static SongLockState settle(const Song& song);
    // The cost now: `costAds` for an online song, else the threshold for the
    // number of songs unlocked so far.
    static int adsTotal(const Song& song);
    static bool isUnlocked(const Song& song);
};

}  // namespace tunefall
