#pragma once
// The plain screen of a scene that a run leaves for ("HomePlayer", "Home",
// "LevelSelect") while that scene has no screen of its own yet: it says where
// the player has arrived and offers a way back into play, so nobody is stuck.
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

class ArrivalScreen : public engine::Component {
public:
    // The story week of the last run, from its first song (the first story
    // week on a fresh start).
    void PlayWeekAgain();
    void PlayTutorial();

    static void describe(engine::Schema<ArrivalScreen>& s) {
        s.method("PlayWeekAgain", &ArrivalScreen::PlayWeekAgain).method("PlayTutorial", &ArrivalScreen::PlayTutorial);
    }

protected:
    // Takes down the loading overlay that the way here put up.
    void onStart() override;
};

}  // namespace tunefall
