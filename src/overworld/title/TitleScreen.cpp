/*
 * Runs a title menu by switching panels on and off: the press-start line, the main menu, the
 * difficulty choice and the delete question. A confirm key or tap goes through PressStart to
 * ShowMainMenu, which opens the menu at once for touch or through the WaitForButton routine for
 * keys and pad. Whether a panel is open is read from its scene object, so no separate screen state
 * has to be kept in step. The journey functions do the actual work of starting, continuing and
 * deleting a game.
 */
#include "overworld/title/TitleScreen.h"

#include "core/AudioManager.h"
#include "core/sceneflow/ScreenFade.h"
#include "engine/input/Input.h"
#include "engine/object/ComponentType.h"
#include "overworld/title/Journey.h"
#include "overworld/walker/PlayerController.h"
#include "overworld/walker/TouchControls.h"
#include "rpg/GameManager.h"
#include "rpg/menu/MenuFocus.h"

namespace tunefall {
namespace {

using engine::Input;

const bool registered = engine::ComponentType::registerType<TitleScreen>();

// A missing object counts as hidden, and so does one whose own flag is on but whose parent is
// inactive.
bool shows(const engine::Ref<engine::SceneObject>& object) {
    const engine::SceneObject* found = object.get();
    return found && found->activeInHierarchy();
}

void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* found = object.get()) found->setActive(shown);
}

void setInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (engine::Button* found = button.get()) found->setInteractable(interactable);
}

void showFadeScreen(bool shown) {
    if (ScreenFade* fade = ScreenFade::instance->get()) setShown(fade->fadeScreenObject, shown);
}

}  // namespace

void TitleScreen::onStart() {
    startRoutine(PressStartCo());
    showFadeScreen(false);
    if (AudioManager* sound = journey::rolePlayingSound()) sound->PlayBGM(music);
    // Stays set until a map entry clears it in WorldMapController::onStart.
    if (GameManager* manager = GameManager::instance->get()) manager->cutSceneActive = true;
}

void TitleScreen::onUpdate() {
    // Renewed every frame because GameManager rewrites canMove every frame; setting it once in
    // onStart would not last.
    holdTheRolePlayingLayer(true);
    const bool confirm =
        Input::getButtonDown("RPGConfirmPC") || Input::getButtonDown("RPGConfirmJoy") || Input::getButtonDown("Submit");
    if (confirm && !shows(mainMenu)) PressStart();
}

void TitleScreen::PressStart() {
    PlayButtonSound(kConfirmSound);
    // The confirm key gets here whenever the main menu is hidden, which is also the case while
    // either of these panels is open. The waiting_ test covers the two waits before the menu
    // appears, so a second press cannot start a second routine. The sound has already played for
    // such presses.
    if (shows(difficultySettings) || shows(deletePrompt) || waiting_.isRunning()) return;
    ShowMainMenu();
}

void TitleScreen::holdTheRolePlayingLayer(bool held) {
    if (PlayerController* walker = PlayerController::instance->get()) walker->canMove = !held;
    if (TouchControls* touch = TouchControls::instance->get()) touch->Show(!held);
}

void TitleScreen::ShowMainMenu() {
    const bool saved = GameManager::HasSave();
    // Touch focuses no button, so the menu can open without the wait. Without a save, Continue is
    // still shown but cannot be pressed.
    if (menu_focus::touchControlsOn()) {
        setShown(pressStart, false);
        setShown(mainMenu, true);
        setShown(continueButton, true);
        setInteractable(continueBtn, saved);
        return;
    }
    setShown(continueButton, true);
    // Both buttons are off before one gets the focus; WaitForButton turns them on again, Continue
    // only if there is a save.
    setInteractable(continueBtn, false);
    setInteractable(newGameBtn, false);
    menu_focus::focus(saved ? continueBtn.get() : newGameBtn.get());
    waiting_ = startRoutine(WaitForButton());
}

engine::Routine TitleScreen::WaitForButton() {
    // The buttons come alive after 0.1 s and the menu replaces the press-start line after another
    // 0.1 s, so 0.2 s pass in all.
    co_await engine::wait::seconds(kButtonWait);
    setInteractable(newGameBtn, true);
    if (GameManager::HasSave()) setInteractable(continueBtn, true);
    co_await engine::wait::seconds(kButtonWait);
    setShown(pressStart, false);
    setShown(mainMenu, true);
}

engine::Routine TitleScreen::PressStartCo() {
    for (;;) {
        // The wait comes before the text check, so a missing text still yields on each pass
        // instead of looping without end. Alpha flips between 0 and 1 every 0.5 s, a full blink
        // per second; a text with any other alpha, such as 0.5, keeps it and does not blink.
        co_await engine::wait::seconds(kBlinkInterval);
        engine::Text* text = pressStartText.get();
        if (!text) continue;
        engine::Color colour = text->color();
        if (colour.a == 0) {
            colour.a = 1;
        } else if (colour.a == 1) {
            colour.a = 0;
        }
        text->setColor(colour);
    }
}

void TitleScreen::OpenDifficultySettings() {
    setShown(mainMenu, false);
    setShown(difficultySettings, true);
    if (!menu_focus::touchControlsOn()) menu_focus::focus(normalBtn.get());
}

void TitleScreen::NewGame(int difficulty) {
    showFadeScreen(true);
    holdTheRolePlayingLayer(false);
    journey::startNewGame(difficulty, newGameScene);
}

void TitleScreen::Continue() {
    // Checked here as well as on the button, since the method is also exposed through the schema
    // and can be called by name.
    if (!GameManager::HasSave()) return;
    showFadeScreen(true);
    holdTheRolePlayingLayer(false);
    if (GameManager* manager = GameManager::instance->get()) manager->cutSceneActive = true;
    journey::continueSavedGame(loadGameScene);
}

void TitleScreen::OpenDeletePrompt() {
    setShown(mainMenu, false);
    setShown(deletePrompt, true);
    if (!menu_focus::touchControlsOn()) menu_focus::focus(keepSaveBtn.get());
}

void TitleScreen::CloseDeletePrompt() { backToMainMenu(newGameBtn.get()); }

void TitleScreen::DeletePrefs() {
    journey::deleteSave();
    // Continue goes dead before the menu returns; CloseDeletePrompt then focuses New Game, which
    // stays usable without a save.
    setInteractable(continueBtn, false);
    CloseDeletePrompt();
}

void TitleScreen::Exit() { journey::goTo(exitScene); }

void TitleScreen::Back() {
    // An open panel takes the back key first. Only from the main menu or press-start line does it
    // leave the screen, through the scene controller if there is one, else to exitScene.
    if (shows(difficultySettings) || shows(deletePrompt)) {
        backToMainMenu(newGameBtn.get());
    } else if (SceneControllerBase* controller = sceneController.get()) {
        controller->GoBack();
    } else {
        Exit();
    }
}

void TitleScreen::backToMainMenu(engine::Button* focused) {
    setShown(difficultySettings, false);
    setShown(deletePrompt, false);
    setShown(mainMenu, true);
    if (!menu_focus::touchControlsOn()) menu_focus::focus(focused);
}

void TitleScreen::PlayButtonSound(int index) {
    if (AudioManager* sound = AudioManager::instance->get()) sound->PlaySFX(index);
}

}  // namespace tunefall
