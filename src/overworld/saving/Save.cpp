/*
 * Drives the save menu, its confirmation prompt and the save itself. Opening and closing keep the
 * touch controls, the two menu flags on GameManager and the menu object in step. SaveGame starts
 * the indicator routine, writes the data in the same call and then closes prompt and menu, while
 * the routine carries on over later frames.
 */
#include "overworld/saving/Save.h"

#include "core/AudioManager.h"
#include "core/RolePlayingSounds.h"
#include "engine/input/Input.h"
#include "engine/object/ComponentType.h"
#include "overworld/markers/ChestManager.h"
#include "overworld/markers/EventManager.h"
#include "overworld/markers/QuestManager.h"
#include "overworld/walker/TouchControls.h"
#include "rpg/GameManager.h"
#include "rpg/menu/MenuFocus.h"

namespace tunefall {
namespace {

using engine::Input;

const bool registered = engine::ComponentType::registerType<Save>();

constexpr const char* kDots[] = {" .", " ..", " ..."};

void showTouchControls(bool shown) {
    if (TouchControls* touch = TouchControls::instance->get()) touch->Show(shown);
}

void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* found = object.get()) found->setActive(shown);
}

void setMenuFlags(bool open) {
    if (GameManager* manager = GameManager::instance->get()) {
        manager->gameMenuOpen = open;
        manager->saveMenuActive = open;
    }
}

}  // namespace

bool Save::MenuShowing() const {
    const engine::SceneObject* menu = saveMenu.get();
    return menu && menu->activeInHierarchy();
}

bool Save::MenuOpen() {
    const Save* save = instance->get();
    return save && save->MenuShowing();
}

void Save::OpenSaveMenu() {
    showTouchControls(false);
    setMenuFlags(true);
    setShown(saveMenu, true);
}

void Save::CloseSaveMenu() {
    // Opening hides the touch controls in every input mode; they come back here just when touch is
    // on, so a player on keys or pad does not get them.
    if (menu_focus::touchControlsOn()) showTouchControls(true);
    setMenuFlags(false);
    setShown(saveMenu, false);
}

void Save::OpenSavePromt() {
    setShown(savePrompt, true);
    menu_focus::focus(noButton.get());
}

void Save::CloseSavePromt() {
    setShown(savePrompt, false);
    menu_focus::focus(saveButton.get());
}

void Save::OpenStatesMenu() { setShown(statesMenu, true); }

void Save::SaveGame() {
    // Without the stop, the earlier routine would go on changing the text and hide the new
    // indicator early: after a second save at 1.5 s it would vanish 0.5 s later.
    if (indicator_.isRunning()) stopRoutine(indicator_);
    indicator_ = startRoutine(SavingCo());
    // One transaction: the party, the bags, gold and the three marker lists.
    if (GameManager* manager = GameManager::instance->get()) manager->SaveData();
    if (AudioManager* sound = AudioManager::instance->get()) sound->PlaySFX(rpg_sound::kSave);
    CloseSavePromt();
    CloseSaveMenu();
}

engine::Routine Save::SavingCo() {
    setShown(saving, true);
    if (engine::Text* text = savingText.get()) text->setText(kSavingText);
    for (const char* dots : kDots) {
        co_await engine::wait::seconds(kDotInterval);
        if (engine::Text* text = savingText.get()) text->setText(std::string(kSavingText) + dots);
    }
    // The loop waits before each text, so the last one, with three dots, needs this wait to be
    // seen at all.
    co_await engine::wait::seconds(kDotInterval);
    setShown(saving, false);
}

void Save::onUpdate() {
    const bool cancel = Input::getButtonDown("RPGCanclePC") || Input::getButtonDown("RPGCancleJoy");
    // Cancel leaves the menu open and just moves the focus to its close button.
    if (cancel && MenuShowing() && !menu_focus::touchControlsOn()) menu_focus::focus(closeButtonSave.get());
}

}  // namespace tunefall
