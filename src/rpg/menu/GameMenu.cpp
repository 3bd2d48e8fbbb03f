/*
 * Drives the pause menu: it opens and closes the main panel, its windows and prompts, and mirrors
 * what is showing into the GameManager's flags. Key presses arrive in onUpdate, the on-screen back
 * button in BackButton, and both step back through cancelCascade, which ends in CloseMenu once no
 * window is left. What is open is read from the scene objects themselves, not from the flags, so
 * the two must be changed together. The found-item message runs beside all this as its own routine
 * and does not need the menu to be open.
 */
#include "rpg/menu/GameMenu.h"

#include "core/AudioManager.h"
#include "core/sceneflow/ScreenFade.h"
#include "engine/input/Input.h"
#include "engine/object/ComponentType.h"
#include "overworld/markers/ChestManager.h"
#include "overworld/markers/EventManager.h"
#include "overworld/markers/QuestManager.h"
#include "overworld/title/Journey.h"
#include "overworld/walker/TouchControls.h"
#include "rpg/GameManager.h"
#include "rpg/battle/widgets/SelectSkill.h"
#include "rpg/menu/MenuFocus.h"
#include "rpg/menu/SlotWindow.h"
#include "rpg/menu/slots/ItemButton.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<GameMenu>();

void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* found = object.get()) found->setActive(shown);
}

bool isShown(const engine::Ref<engine::SceneObject>& object) {
    // Judged in the hierarchy, so a window under a hidden parent counts as not shown. An unset
    // reference does too.
    const engine::SceneObject* found = object.get();
    return found && found->activeInHierarchy();
}

void showTouchBackButton(bool shown) {
    if (TouchControls* touch = TouchControls::instance->get()) setShown(touch->touchBackButton, shown);
}

// The menu button stands for the whole set of controls. Without live TouchControls the answer is
// false, so the menu later has nothing to bring back.
bool touchControlsShown() {
    const TouchControls* touch = TouchControls::instance->get();
    return touch && isShown(touch->touchMenuButton);
}

}  // namespace

bool GameMenu::MayOpen() {
    const GameManager* manager = GameManager::instance->get();
    const ScreenFade* fade = ScreenFade::instance->get();
    // No manager means no opening at all, and open() relies on that. A missing fade, by contrast,
    // blocks nothing.
    if (!manager || (fade && fade->fading)) return false;
    return !(manager->battleActive || manager->dialogActive || manager->shopActive || manager->innActive ||
             manager->saveMenuActive || manager->cutSceneActive);
}

void GameMenu::onUpdate() {
    using engine::Input;
    // Opening is handled before cancelling, so with both pressed in one frame the menu opens and
    // the cancel already acts on it.
    if (Input::getButtonDown("RPGMenuPC") || Input::getButtonDown("RPGMenuJoy")) OpenGameMenu();
    if ((Input::getButtonDown("RPGCanclePC") || Input::getButtonDown("RPGCancleJoy")) && IsOpen()) {
        PlayButtonSound(cancelButtonSound);
        cancelCascade(false);
    }
}

void GameMenu::SelectFirstButton() { menu_focus::select(btn.get()); }

void GameMenu::OpenGameMenu() {
    if (!MayOpen()) return;
    // Pressing the menu key again while the menu is up still reaches open() and refreshes the
    // panel, but plays no sound and leaves the focus where it is.
    if (!IsOpen()) {
        PlayButtonSound(openMenuButtonSound);
        focusItemButton();
    }
    open();
}

// Also runs when the menu is already open. touchControlsHidden_ must then keep its first value:
// the controls are hidden by now, so asking again would give false and CloseMenu would not bring
// them back. For the same reason it is settled before the menu object is shown, since IsOpen()
// reads that object.
void GameMenu::open() {
    // The joystick, confirm and menu buttons rest under the menu; its back
    // button takes their place.
    if (!IsOpen()) touchControlsHidden_ = touchControlsShown();
    if (TouchControls* touch = TouchControls::instance->get(); touch && touchControlsHidden_) touch->Show(false);
    setShown(menu, true);
    showTouchBackButton(true);
    UpdateMainStats();
    // Used without a null check because OpenGameMenu gets here only after MayOpen has found a
    // manager.
    GameManager::instance->get()->gameMenuOpen = true;
    if (engine::Button* loadButton = load.get()) loadButton->setInteractable(GameManager::HasSave());
}

// Closes whatever is open in one go, at any depth, so callers need not step back through the
// windows first. Every reference and manager is checked, and a call with the menu already closed
// does no harm.
void GameMenu::CloseMenu() {
    SlotWindow items = itemView();
    SlotWindow equipment = equipView();
    for (const auto* shown : {&itemWindow, &equipWindow, &statusWindow, &skillsWindow, &loadPrompt, &quitPrompt,
                              &discardPrompt, &menu}) {
        setShown(*shown, false);
    }
    items.showChoice(false);
    equipment.showChoice(false);
    setMainButtonsInteractable(true);
    showTouchBackButton(false);
    // Only controls that this menu hid come back. If they were off before it opened, they stay
    // off. The flag is then cleared, so a second CloseMenu does not show them.
    if (TouchControls* touch = TouchControls::instance->get(); touch && touchControlsHidden_) touch->Show(true);
    touchControlsHidden_ = false;
    if (GameManager* manager = GameManager::instance->get()) {
        manager->itemCharChoiceMenu = manager->loadPromt = manager->quitPromt = manager->gameMenuOpen = false;
        manager->itemMenu = manager->equipMenu = manager->statsMenu = manager->skillsMenu = false;
    }
}

void GameMenu::BackButton() {
    if (IsOpen()) cancelCascade(true);
}

// One step back per cancel; every step sees what the steps before it left.
void GameMenu::cancelCascade(bool backButton) {
    SlotWindow items = itemView();
    SlotWindow equipment = equipView();
    // Taken before anything closes. Asked again further down, it would be false after the last
    // window went, and one cancel would close that window and the whole menu. The discard prompt
    // is not counted; CloseMenu hides it as well.
    const bool anyWindow = items.shown() || equipment.shown() || isShown(skillsWindow) || isShown(statusWindow) ||
                           isShown(loadPrompt) || isShown(quitPrompt);
    if (!anyWindow) return CloseMenu();
    if (isShown(quitPrompt)) CloseQuitPrompt();
    if (isShown(loadPrompt)) CloseLoadPrompt();
    if (isShown(statusWindow)) closeWindow(statusWindow);
    if (isShown(skillsWindow)) {
        // Hidden on its own as well, or it would still be active inside the window the next time
        // that is shown.
        setShown(skillsMenu, false);
        closeWindow(skillsWindow);
    }
    // A selection steps back to the list with keys; the back button (and a
    // cancel key with touch controls, which leave the use button on) closes.
    const bool selectionCloses = backButton || menu_focus::touchControlsOn();
    // An enabled use button stands for a selection here. With nothing selected the window closes.
    // With a selection, a cancel key without touch controls leaves the window to the loop below,
    // while the back button closes it now. With the member choice up, neither closes it.
    for (SlotWindow* window : {&items, &equipment}) {
        if (window->shown() && !window->choiceShown() && (!window->useInteractable() || selectionCloses)) {
            closeWindow(window->window);
        }
    }
    // A window closed by the loop above is no longer shown, so it is passed over. One with the
    // member choice up loses only that choice and returns to its list, even for the back button.
    for (SlotWindow* window : {&items, &equipment}) {
        if (window->choiceShown()) {
            window->showChoice(false);
            backToList(*window);
        } else if (window->shown() && window->useInteractable()) {
            backToList(*window);
        }
    }
    // Comes last, so reopenOpenWindow sees which windows the steps above have left open.
    if (isShown(discardPrompt)) {
        setShown(discardPrompt, false);
        reopenOpenWindow();
    }
}

// The window is recognised by its address, so the member itself must be passed. A copy of the
// reference would hide the same object but leave its manager flag set.
void GameMenu::closeWindow(const engine::Ref<engine::SceneObject>& window) {
    setShown(window, false);
    if (GameManager* manager = GameManager::instance->get()) {
        if (&window == &itemWindow) manager->itemMenu = false;
        if (&window == &equipWindow) manager->equipMenu = false;
        if (&window == &statusWindow) manager->statsMenu = false;
        if (&window == &skillsWindow) manager->skillsMenu = false;
    }
    setMainButtonsInteractable(true);
    focusItemButton();
}

void GameMenu::setMainButtonsInteractable(bool interactable) {
    for (const auto* button : {&item, &equip, &skills, &status, &load, &close, &quit}) {
        if (engine::Button* found = button->get()) found->setInteractable(interactable);
    }
    // Nothing to load without a save, whatever else comes back.
    if (engine::Button* loadButton = load.get(); loadButton && interactable) {
        // Has to follow the loop, which has just enabled this button with the others. When the
        // buttons are being disabled this step is skipped, so the load button stays off even with
        // a save.
        loadButton->setInteractable(GameManager::HasSave());
    }
}

void GameMenu::focusItemButton() { menu_focus::focus(item.get()); }

void GameMenu::OpenLoadPrompt() {
    // Checked here too, and not only through the disabled button, because the method is registered
    // by name and can be called without that button.
    if (!GameManager::HasSave()) return;
    setMainButtonsInteractable(false);
    setShown(loadPrompt, true);
    if (GameManager* manager = GameManager::instance->get()) manager->loadPromt = true;
    // The focus starts on the refusing button, so a confirm pressed twice does not load.
    menu_focus::focus(no.get());
}

void GameMenu::CloseLoadPrompt() {
    // The buttons are enabled before the focus moves, so that it does not land on an item button
    // that is still disabled.
    setMainButtonsInteractable(true);
    setShown(loadPrompt, false);
    if (GameManager* manager = GameManager::instance->get()) manager->loadPromt = false;
    focusItemButton();
}

// Built like the load prompt, with the focus on quitNo, but it needs no save.
void GameMenu::OpenQuitPrompt() {
    setMainButtonsInteractable(false);
    setShown(quitPrompt, true);
    if (GameManager* manager = GameManager::instance->get()) manager->quitPromt = true;
    menu_focus::focus(quitNo.get());
}

void GameMenu::CloseQuitPrompt() {
    setMainButtonsInteractable(true);
    setShown(quitPrompt, false);
    if (GameManager* manager = GameManager::instance->get()) manager->quitPromt = false;
    focusItemButton();
}

void GameMenu::Load() {
    if (!GameManager::HasSave()) return;
    // The menu lives on a persistent screen, so unless it is closed before the journey it would
    // still cover the next scene, with its manager flags set and the touch controls hidden.
    CloseMenu();
    journey::goTo(loadGameScene);
}

void GameMenu::QuitGame() {
    CloseQuitPrompt();
    CloseMenu();
    // The event, quest and chest markers are emptied before leaving, so that this game's progress
    // is not carried into the next one begun in the same run.
    if (EventManager* events = EventManager::instance->get()) events->markers().clear();
    if (QuestManager* quests = QuestManager::instance->get()) quests->markers().clear();
    if (ChestManager* chests = ChestManager::instance->get()) chests->markers().clear();
    journey::goTo(mainMenuScene);
}

void GameMenu::PlayButtonSound(int index) {
    AudioManager* sound = AudioManager::instance->get();
    // kNoSound (-1) means silence, which lets a sound field be left unset. Any other index is
    // handed on unchecked.
    if (sound && index != kNoSound) sound->PlaySFX(index);
}

bool GameMenu::IsOpen() const { return isShown(menu); }

bool GameMenu::MenuShowing() {
    const GameMenu* live = instance->get();
    return live && live->IsOpen();
}

// A new message replaces the one in progress. Say one starts at 0 s, due to show from 0.5 to 3 s,
// and another comes at 2 s: the text changes at once, the panel stays up, the new sound plays at
// 2.5 s and the panel goes at 5 s. Were the first routine left running, it would hide the second
// message at 3 s. A message replaced within its first half second never plays its sound.
void GameMenu::ShowFoundItem(const std::string& text, int collectSound) {
    if (engine::Text* label = gotItemMessageText.get()) label->setText(text);
    if (foundItem_.isRunning()) stopRoutine(foundItem_);
    foundItem_ = startRoutine(foundItemRoutine(collectSound));
}

engine::Routine GameMenu::foundItemRoutine(int collectSound) {
    co_await engine::wait::seconds(kFoundItemDelay);
    PlayButtonSound(collectSound);
    setShown(gotItemMessage, true);
    co_await engine::wait::seconds(kFoundItemShown);
    setShown(gotItemMessage, false);
}

// Registers what can be set or called by name. itemSelected and buttonValue are left out although
// they are public, as they hold the state of a running menu and not its setup.
void GameMenu::describe(engine::Schema<GameMenu>& s) {
    s.field("btn", &GameMenu::btn)
        .field("menu", &GameMenu::menu)
        .field("item", &GameMenu::item)
        .field("equip", &GameMenu::equip)
        .field("skills", &GameMenu::skills)
        .field("status", &GameMenu::status)
        .field("load", &GameMenu::load)
        .field("close", &GameMenu::close)
        .field("quit", &GameMenu::quit)
        .field("goldText", &GameMenu::goldText)
        .field("menuCharacterSlots", &GameMenu::menuCharacterSlots)
        .field("statusWindow", &GameMenu::statusWindow)
        .field("statusMenuCharacterSlots", &GameMenu::statusMenuCharacterSlots)
        .field("skillsWindow", &GameMenu::skillsWindow)
        .field("skillsMenu", &GameMenu::skillsMenu)
        .field("skillButtons", &GameMenu::skillButtons)
        .field("charSkillsButtons", &GameMenu::charSkillsButtons)
        .field("selectP1Skill", &GameMenu::selectP1Skill)
        .field("loadPrompt", &GameMenu::loadPrompt)
        .field("no", &GameMenu::no)
        .field("quitPrompt", &GameMenu::quitPrompt)
        .field("quitNo", &GameMenu::quitNo)
        .field("itemNavigation", &GameMenu::itemNavigation)
        .field("itemSprite", &GameMenu::itemSprite)
        .field("equipItemSprite", &GameMenu::equipItemSprite)
        .field("discardPrompt", &GameMenu::discardPrompt)
        .field("discardItemText", &GameMenu::discardItemText)
        .field("itemWindow", &GameMenu::itemWindow)
        .field("equipWindow", &GameMenu::equipWindow)
        .field("itemMenuCharacterSlots", &GameMenu::itemMenuCharacterSlots)
        .field("equipMenuCharacterSlots", &GameMenu::equipMenuCharacterSlots)
        .field("itemButtons", &GameMenu::itemButtons)
        .field("equipItemButtons", &GameMenu::equipItemButtons)
        .field("itemName", &GameMenu::itemName)
        .field("itemDescription", &GameMenu::itemDescription)
        .field("useButtonText", &GameMenu::useButtonText)
        .field("equipItemName", &GameMenu::equipItemName)
        .field("equipItemDescription", &GameMenu::equipItemDescription)
        .field("equipUseButtonText", &GameMenu::equipUseButtonText)
        .field("itemCharChoiceMenu", &GameMenu::itemCharChoiceMenu)
        .field("equipCharChoiceMenu", &GameMenu::equipCharChoiceMenu)
        .field("itemCharChoiceNames", &GameMenu::itemCharChoiceNames)
        .field("equipCharChoiceNames", &GameMenu::equipCharChoiceNames)
        .field("itemCharChoiceButtons", &GameMenu::itemCharChoiceButtons)
        .field("equipCharChoiceButtons", &GameMenu::equipCharChoiceButtons)
        .field("useItemButton", &GameMenu::useItemButton)
        .field("discardItemButton", &GameMenu::discardItemButton)
        .field("useEquipItemButton", &GameMenu::useEquipItemButton)
        .field("discardEquipItemButton", &GameMenu::discardEquipItemButton)
        .field("itemMenuItem0", &GameMenu::itemMenuItem0)
        .field("itemUse", &GameMenu::itemUse)
        .field("equipMenuItem0", &GameMenu::equipMenuItem0)
        .field("equipUse", &GameMenu::equipUse)
        .field("selectP1", &GameMenu::selectP1)
        .field("selectEquipP1", &GameMenu::selectEquipP1)
        .field("discardNo", &GameMenu::discardNo)
        .field("mainMenuScene", &GameMenu::mainMenuScene)
        .field("loadGameScene", &GameMenu::loadGameScene)
        .field("openMenuButtonSound", &GameMenu::openMenuButtonSound)
        .field("cancelButtonSound", &GameMenu::cancelButtonSound)
        .field("gotItemMessage", &GameMenu::gotItemMessage)
        .field("gotItemMessageText", &GameMenu::gotItemMessageText)
        .method("OpenGameMenu", &GameMenu::OpenGameMenu)
        .method("CloseMenu", &GameMenu::CloseMenu)
        .method("BackButton", &GameMenu::BackButton)
        .method("OpenStatus", &GameMenu::OpenStatus)
        .method("OpenSkills", &GameMenu::OpenSkills)
        .method("ShowSkills", &GameMenu::ShowSkills)
        .method("OpenLoadPrompt", &GameMenu::OpenLoadPrompt)
        .method("CloseLoadPrompt", &GameMenu::CloseLoadPrompt)
        .method("OpenQuitPrompt", &GameMenu::OpenQuitPrompt)
        .method("CloseQuitPrompt", &GameMenu::CloseQuitPrompt)
        .method("Load", &GameMenu::Load)
        .method("QuitGame", &GameMenu::QuitGame)
        .method("PlayButtonSound", &GameMenu::PlayButtonSound)
        .method("OpenItemWindow", &GameMenu::OpenItemWindow)
        .method("OpenEquipWindow", &GameMenu::OpenEquipWindow)
        .method("OpenItemCharChoice", &GameMenu::OpenItemCharChoice)
        .method("OpenEquipCharChoice", &GameMenu::OpenEquipCharChoice)
        .method("UseItem", &GameMenu::UseItem)
        .method("DiscardPrompt", &GameMenu::DiscardPrompt)
        .method("CloseDiscardPrompt", &GameMenu::CloseDiscardPrompt)
        .method("DiscardItem", &GameMenu::DiscardItem);
}

}  // namespace tunefall
