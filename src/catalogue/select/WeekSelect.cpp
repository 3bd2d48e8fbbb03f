/*
 * Draws the progression's current week and moves it with the arrows. stepWeek writes a candidate
 * into currentWeek and asks RefreshWeek to draw it; the result tells whether the week had songs or
 * the search must go on.
 */
#include "catalogue/select/WeekSelect.h"

#include "catalogue/select/WeekUnlock.h"
#include "core/StringUtils.h"
#include "engine/object/ComponentType.h"
#include "rhythm/LevelController.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<WeekSelect>();

void setShown(engine::SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

bool WeekSelect::RefreshWeek() {
    LevelController* level = LevelController::Instance();
    if (!level) return false;
    const int week = level->currentWeek;
    const std::vector<const Song*> songs = level->GetWeekSong(week);
    // Returns before any widget is touched, and guarantees that songs.front() below exists.
    if (songs.empty()) return false;
    for (std::size_t k = 0; k < listTracks.size(); ++k) {
        engine::Text* track = listTracks[k].get();
        if (!track) continue;
        // With three labels and two songs, label 2 is hidden; songs beyond the last label are not
        // listed.
        track->sceneObject().setActive(k < songs.size());
        if (k < songs.size()) track->setText(songs[k]->songName);
    }
    if (HighScore* best = highScore.get()) best->RefreshInfo("week-" + std::to_string(week));
    if (engine::Text* title = currentWeek.get()) title->setText(StringUtils::ToUpper(songs.front()->singer));
    if (engine::Text* number = weekLabel.get()) number->setText(week == 0 ? "Hướng dẫn" : "Tuần " + std::to_string(week));
    const bool open = WeekUnlock::isOpen(week);
    setShown(gLockWeek.get(), !open);
    setShown(gStartGame.get(), open);
    setShown(gNextWeek.get(), week < level->GetMaxWeek());
    setShown(gPrevWeek.get(), week > 0);
    return true;
}

void WeekSelect::PrevWeek() { stepWeek(-1); }
void WeekSelect::NextWeek() { stepWeek(1); }

void WeekSelect::stepWeek(int step) {
    LevelController* level = LevelController::Instance();
    if (!level) return;
    const int shown = level->currentWeek;
    const int last = level->GetMaxWeek();
    // If week 3 is empty, stepping on from 2 tries 3 and then shows 4.
    for (int week = shown + step; week >= 0 && week <= last; week += step) {
        level->currentWeek = week;
        if (RefreshWeek()) return;
    }
    // No week was drawn, so the panel still shows this one.
    level->currentWeek = shown;
}

}  // namespace tunefall
