#pragma once
// The story-week panel: the shown week's track names, title (its first
// song's singer, in capitals), best score, and whether it may be started or
// only tried; the arrows step to the previous or next week that has songs.
// The week shown is the progression's currentWeek, which the arrows only
// ever leave on a week the panel shows.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/ui/Text.h"
#include "rhythm/HighScore.h"

namespace tunefall {

class WeekSelect : public engine::Component {
public:
    engine::Ref<HighScore> highScore;
    std::vector<engine::Ref<engine::Text>> listTracks;
    engine::Ref<engine::Text> currentWeek;
    // Optional: "Tuần <n>", or "Hướng dẫn" for the tutorial's week 0.
    engine::Ref<engine::Text> weekLabel;
    engine::Ref<engine::SceneObject> gNextWeek;
    engine::Ref<engine::SceneObject> gPrevWeek;
    engine::Ref<engine::SceneObject> gLockWeek;
    engine::Ref<engine::SceneObject> gStartGame;

    // Shows LevelController::currentWeek; false (and nothing changes) when it has no songs.
    bool RefreshWeek();
    void PrevWeek();
    void NextWeek();

    static void describe(engine::Schema<WeekSelect>& s) {
        s.field("highScore", &WeekSelect::highScore)
            .field("listTracks", &WeekSelect::listTracks)
            .field("currentWeek", &WeekSelect::currentWeek)
            .field("weekLabel", &WeekSelect::weekLabel)
            .field("gNextWeek", &WeekSelect::gNextWeek)
            .field("gPrevWeek", &WeekSelect::gPrevWeek)
            .field("gLockWeek", &WeekSelect::gLockWeek)
            .field("gStartGame", &WeekSelect::gStartGame)
            .method("PrevWeek", &WeekSelect::PrevWeek)
            .method("NextWeek", &WeekSelect::NextWeek);
    }

protected:
    void onEnable() override { RefreshWeek(); }

private:
    // Steps currentWeek by `step` until a week with songs is shown; back to
    // the week it started from when none is found.
    void stepWeek(int step);
};

}  // namespace tunefall
