#pragma once
// The role-playing part's title: a blinking press-start line, then the main
// menu with New Game (three difficulties), Continue (only with a save),
// delete-save and exit. While it shows, the walker is held and the game menu
// stays closed. The screen resolution and pointer are the phone's: nothing
// to change here.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tunefall {

class TitleScreen : public engine::Component {
public:
    static constexpr float kBlinkInterval = 0.5f;
    static constexpr float kButtonWait = 0.1f;

    int music = 0;
    std::string newGameScene;
    std::string loadGameScene;
    std::string exitScene;
    engine::Ref<engine::SceneObject> pressStart;
    engine::Ref<engine::Text> pressStartText;
    engine::Ref<engine::SceneObject> mainMenu;
    engine::Ref<engine::SceneObject> continueButton;
    engine::Ref<engine::SceneObject> difficultySettings;
    engine::Ref<engine::Button> newGameBtn;
    engine::Ref<engine::Button> continueBtn;
    engine::Ref<engine::Button> normalBtn;

    void ShowMainMenu();
    void OpenDifficultySettings();
    void NewGame(int difficulty);
    void Continue();
    void DeletePrefs();
    void Exit();
    void PlayButtonSound(int index);

    static void describe(engine::Schema<TitleScreen>& s) {
        s.field("music", &TitleScreen::music)
            .field("newGameScene", &TitleScreen::newGameScene)
            .field("loadGameScene", &TitleScreen::loadGameScene)
            .field("exitScene", &TitleScreen::exitScene)
            .field("pressStart", &TitleScreen::pressStart)
            .field("pressStartText", &TitleScreen::pressStartText)
            .field("mainMenu", &TitleScreen::mainMenu)
            .field("continueButton", &TitleScreen::continueButton)
            .field("difficultySettings", &TitleScreen::difficultySettings)
            .field("newGameBtn", &TitleScreen::newGameBtn)
            .field("continueBtn", &TitleScreen::continueBtn)
            .field("normalBtn", &TitleScreen::normalBtn)
            .method("ShowMainMenu", &TitleScreen::ShowMainMenu)
            .method("OpenDifficultySettings", &TitleScreen::OpenDifficultySettings)
            .method("NewGame", &TitleScreen::NewGame)
            .method("Continue", &TitleScreen::Continue)
            .method("DeletePrefs", &TitleScreen::DeletePrefs)
            .method("Exit", &TitleScreen::Exit)
            .method("PlayButtonSound", &TitleScreen::PlayButtonSound);
    }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    engine::Routine PressStartCo();
    engine::Routine WaitForButton();
    void holdTheRolePlayingLayer(bool held);
};

}  // namespace tunefall
