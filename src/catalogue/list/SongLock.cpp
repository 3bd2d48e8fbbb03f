/*
 * Works out whether a song is open and how many advertisements it still needs; settle also writes,
 * recording the unlock once none remain.
 */
#include "catalogue/list/SongLock.h"

#include "engine/log/Log.h"
#include "services/GameStatic.h"

namespace tunefall {

int SongLock::adsTotal(const Song& song) {
    if (song.IsOnline) return song.costAds;
    return GameStatic::getNumberAdsNeedToUnLock(GameStatic::getTotalNumberSongUnlock());
}

bool SongLock::isUnlocked(const Song& song) {
    if (song.IsOnline && song.costAds == 0) return true;
    return GameStatic::isSongUnlock(song.id);
}

SongLockState SongLock::settle(const Song& song) {
    SongLockState state;
    state.adsTotal = adsTotal(song);
    state.unlocked = isUnlocked(song);
    if (state.unlocked) return state;
    // With 3 needed and 1 counted, 2 remain and the song stays locked. With 3 counted, or
    // song.unlock set, the result is 0 and the unlock is recorded below.
    const int remaining = song.unlock ? 0 : state.adsTotal - GameStatic::getNumberAdsOfSong(song.id);
    if (remaining > 0) {
        state.adsRemaining = remaining;
        return state;
    }
    engine::Log::info("Song " + song.id + " needs no more advertisements; unlocked");
    GameStatic::unlockSongEarned(song.id);
    state.unlocked = true;
    return state;
}

}  // namespace tunefall
