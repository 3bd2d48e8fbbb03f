#pragma once
// The mode screen ("ModeSelect"): free play or story, the difficulty, and
// the story week. Every start goes through the menus' start gate and runs
// once, however fast it is tapped: the week start, the week try and free
// play share one "starting" flag, which a start whose scene cannot be loaded
// clears again; while a week try waits for its advertisement, further taps
// on it ask for no second one. A week try that brings no reward (failed or
// skipped advertisement) brings the menu music back.
#include "catalogue/select/SelectMode.h"
#include "catalogue/select/WeekSelect.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "rhythm/GameMode.h"

namespace tunefall {

class ModeSelectController : public engine::Component {
public:
    static constexpr const char* kMenuMusic = "lumoraTheme";
    static constexpr const char* kAcceptSound = "lumoraAccept";

    engine::Ref<SelectMode> selectMode;
    engine::Ref<WeekSelect> weekSelect;
    bool isStarting = false;
    // A week try's advertisement is on its way or on show.
    bool isAwaitingReward = false;

    void OnClickStoryMode();
    void OnClickStartStoryMode();
    void OnClickTryWeekWithAds();
    void OnClickFreePlay();
    void HideWeekSelect();

    static void describe(engine::Schema<ModeSelectController>& s) {
        s.field("selectMode", &ModeSelectController::selectMode)
            .field("weekSelect", &ModeSelectController::weekSelect)
            .method("OnClickStoryMode", &ModeSelectController::OnClickStoryMode)
            .method("OnClickStartStoryMode", &ModeSelectController::OnClickStartStoryMode)
            .method("OnClickTryWeekWithAds", &ModeSelectController::OnClickTryWeekWithAds)
            .method("OnClickFreePlay", &ModeSelectController::OnClickFreePlay)
            .method("HideWeekSelect", &ModeSelectController::HideWeekSelect);
    }

protected:
    void onStart() override;

private:
    void startStory(bool tryWeek);
    void startFreePlay();
    void onTryRewarded();
    void onTryNotRewarded(const char* message);
    // The difficulty shown becomes the run's.
    void takeDifficulty() const;
};

}  // namespace tunefall
