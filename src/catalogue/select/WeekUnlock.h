#pragma once
// The highest story week a player may start directly ("current-week-unlock",
// int, default 0: only the tutorial's week 0 is open on a fresh start).
// Clearing a week opens the next week that has songs; a week can otherwise
// only be tried once through a rewarded advertisement.
namespace tunefall {

class LevelController;

class WeekUnlock {
public:
    static constexpr const char* kKey = "current-week-unlock";

    static int unlockedWeek();
    static bool isOpen(int week) { return unlockedWeek() >= week; }
    // Raises the stored week (never lowers it) to the first week after
    // `clearedWeek` that has songs, or just past it when none follows; saved at once.
    static void weekCleared(int clearedWeek, const LevelController& level);
};

}  // namespace tunefall
