#pragma once
// The role-playing part's title: a blinking press-start line, then the main
// menu with New Game (three difficulties), Continue (only with a save),
// delete-save and exit. While it shows, the walker is held and the game menu
// stays closed. The screen resolution and pointer are the phone's: nothing
// to change here.
//
// A confirm key or a tap on the press-start line opens the menu; with keys
// and pad its buttons come alive 0.1 s after the press, so the press that
// opens it never also presses the button it focuses. Deleting the save asks
// first. The back key closes the difficulty choice or the question, else
// goes back the way the player came (the hub).
#include <string>

#include "core/sceneflow/SceneControllerBase.h"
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
    static constexpr int kConfirmSound = 0;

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
    engine::Ref<engine::SceneObject> deletePrompt;
    engine::Ref<engine::Button> keepSaveBtn;
    engine::Ref<SceneControllerBase> sceneController;

    // The confirm press or the tap on the press-start line.
    void PressStart();
    void ShowMainMenu();
    void OpenDifficultySettings();
    void NewGame(int difficulty);
    void Continue();
    void OpenDeletePrompt();
    void CloseDeletePrompt();
    void DeletePrefs();
    void Exit();
    void Back();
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
            .field("deletePrompt", &TitleScreen::deletePrompt)
            .field("keepSaveBtn", &TitleScreen::keepSaveBtn)
            .field("sceneController", &TitleScreen::sceneController)
            .method("PressStart", &TitleScreen::PressStart)
            .method("ShowMainMenu", &TitleScreen::ShowMainMenu)
            .method("OpenDifficultySettings", &TitleScreen::OpenDifficultySettings)
            .method("NewGame", &TitleScreen::NewGame)
            .method("Continue", &TitleScreen::Continue)
            .method("OpenDeletePrompt", &TitleScreen::OpenDeletePrompt)
            .method("CloseDeletePrompt", &TitleScreen::CloseDeletePrompt)
            .method("DeletePrefs", &TitleScreen::DeletePrefs)
            .method("Exit", &TitleScreen::Exit)
            .method("Back", &TitleScreen::Back)
            .method("PlayButtonSound", &TitleScreen::PlayButtonSound);
    }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    engine::Routine PressStartCo();
    engine::Routine WaitForButton();
    void holdTheRolePlayingLayer(bool held);
    void backToMainMenu(engine::Button* focused);

    engine::RoutineHandle waiting_;
};

}  // namespace tunefall
