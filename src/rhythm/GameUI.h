#pragma once
// The play scene's overlay: the score line, the start countdown, the pause
// panel's buttons and the switch between play widgets and a stage sequence.
// The keyboard's P presses what a finger would: the pause panel's resume
// button while the panel is open, else the pause button (which opens it).
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tunefall {

using namespace engine;

class GameUI : public Component {
public:
    static constexpr float kCountStepSeconds = 0.5f;
    static constexpr int kCountSteps = 4;

    Ref<SceneObject> gStartGameCountDown;
    std::vector<Ref<SceneObject>> listCountDown;
    Ref<SceneObject> gReplayScreen;
    Ref<Text> textInfo;
    Ref<SceneObject> gButtonSkip;
    std::vector<Ref<SceneObject>> listStartGame;
    Ref<Button> pauseButton;
    Ref<Button> resumeButton;  // on the pause panel

    void StartGameCount();
    void UpdateScoreInfo();
    void StartAnimation();
    void EndAnimation();
    void ShowReplayScreen();
    void OnPauseButtonClick(SceneObject* panel);
    void OnPauseScreenPlayButtonClick(SceneObject* panel);
    // Leaves the song for the home screen (story) or the song list.
    void OnPauseScreenExitButtonClick();
    // A rewarded advertisement for another try: rewarded, the song's score
    // goes to the run and the song starts again in a fresh play scene;
    // failed or skipped, the game is over.
    void ShowAdsRewardToRevival();

    static void describe(Schema<GameUI>& s) {
        s.field("gStartGameCountDown", &GameUI::gStartGameCountDown)
            .field("listCountDown", &GameUI::listCountDown)
            .field("gReplayScreen", &GameUI::gReplayScreen)
            .field("textInfo", &GameUI::textInfo)
            .field("gButtonSkip", &GameUI::gButtonSkip)
            .field("listStartGame", &GameUI::listStartGame)
            .field("pauseButton", &GameUI::pauseButton)
            .field("resumeButton", &GameUI::resumeButton)
            .method("StartGameCount", &GameUI::StartGameCount)
            .method("UpdateScoreInfo", &GameUI::UpdateScoreInfo)
            .method("StartAnimation", &GameUI::StartAnimation)
            .method("EndAnimation", &GameUI::EndAnimation)
            .method("ShowReplayScreen", &GameUI::ShowReplayScreen)
            .method("OnPauseButtonClick", &GameUI::OnPauseButtonClick)
            .method("OnPauseScreenPlayButtonClick", &GameUI::OnPauseScreenPlayButtonClick)
            .method("OnPauseScreenExitButtonClick", &GameUI::OnPauseScreenExitButtonClick)
            .method("ShowAdsRewardToRevival", &GameUI::ShowAdsRewardToRevival);
    }

protected:
    void onUpdate() override;

private:
    Routine CountDown();
    void pressPauseByKey();
    void ShowCountStep(int step);
    void showPlayWidgets(bool show);
};

}  // namespace tunefall
