/*
 * Opens the save menu from a trigger area. The contact callbacks record whether the player is
 * inside, and the per-frame update combines that with the confirm buttons, the walker's state and
 * the menu flags. canOpen is the arming flag: opening clears it, and the update sets it again.
 */
#include "overworld/saving/SavePoint.h"

#include "engine/input/Input.h"
#include "engine/object/ComponentType.h"
#include "engine/physics/ContactHandler2D.h"
#include "overworld/saving/Save.h"
#include "overworld/walker/PlayerController.h"
#include "rpg/GameManager.h"
#include "rpg/menu/MenuFocus.h"

namespace tunefall {
namespace {

using engine::Input;

const bool registered = engine::ComponentType::registerType<SavePoint>();

bool confirmPressed() {
    return Input::getButtonDown("RPGConfirmPC") || Input::getButtonDown("RPGConfirmJoy") ||
           Input::getButtonDown("RPGConfirmTouch");
}

bool walkerMayMove() {
    // No walker counts as one that may not move, so the menu stays shut.
    const PlayerController* walker = PlayerController::instance->get();
    return walker && walker->canMove;
}

bool gameMenuOpen() {
    const GameManager* manager = GameManager::instance->get();
    return manager && manager->gameMenuOpen;
}

}  // namespace

void SavePoint::onTriggerEnter2D(const engine::Contact2D& contact) {
    if (contact.otherTag != "Player" || Save::MenuOpen()) return;
    canOpen = true;
    playerInside = true;
}

void SavePoint::onTriggerExit2D(const engine::Contact2D& contact) {
    if (contact.otherTag != "Player") return;
    canOpen = false;
    playerInside = false;
}

void SavePoint::onUpdate() {
    Save* save = Save::instance->get();
    if (confirmPressed() && canOpen && walkerMayMove() && save && !save->MenuShowing() && !gameMenuOpen()) {
        canOpen = false;
        save->OpenSaveMenu();
        menu_focus::focus(save->saveButton.get());
    }
    // Arming comes after the confirm check, so a press that closed the menu earlier in this frame
    // still finds canOpen false and cannot open it again.
    if (!Save::MenuOpen() && playerInside) canOpen = true;
}

}  // namespace tunefall
