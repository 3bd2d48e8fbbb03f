/*
 * Keeps the highest open story week in one saved preference and moves it on when a week is
 * cleared.
 */
#include "catalogue/select/WeekUnlock.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "rhythm/LevelController.h"

namespace tunefall {

int WeekUnlock::unlockedWeek() { return engine::Prefs::getInt(kKey, 0); }

void WeekUnlock::weekCleared(int clearedWeek, const LevelController& level) {
    // Weeks without songs are skipped: clearing week 1 with week 2 empty and week 3 filled stores
    // 3.
    int next = clearedWeek + 1;
    while (next < level.GetMaxWeek() && level.GetWeekSong(next).empty()) ++next;
    if (next <= unlockedWeek()) return;
    engine::Prefs::setInt(kKey, next);
    engine::Prefs::save();
    engine::Log::info("Week " + std::to_string(clearedWeek) + " cleared; weeks up to " + std::to_string(next) + " open");
}

}  // namespace tunefall
