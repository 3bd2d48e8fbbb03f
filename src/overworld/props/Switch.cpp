/*
 * Watches a trigger zone for the player and turns a target object on. The enter and exit callbacks
 * keep playerInRange, the per-frame update turns it into calls to showTarget, and that method
 * marks the event only when it really changes the target from off to on.
 */
#include "overworld/props/Switch.h"

#include "engine/input/Input.h"
#include "engine/object/ComponentType.h"
#include "overworld/dialog/DialogManager.h"
#include "overworld/markers/EventManager.h"

namespace tunefall {
namespace {

using engine::Input;

const bool registered = engine::ComponentType::registerType<Switch>();

bool confirmPressed() {
    return Input::getButtonDown("RPGConfirmPC") || Input::getButtonDown("RPGConfirmJoy") ||
           Input::getButtonDown("RPGConfirmTouch");
}

}  // namespace

void Switch::onTriggerEnter2D(const engine::Contact2D& contact) {
    if (contact.otherTag != "Player") return;
    playerInRange = true;
    if (DialogManager* box = DialogManager::instance->get()) box->dontOpenDialogAgain = false;
}

void Switch::onTriggerExit2D(const engine::Contact2D& contact) {
    if (contact.otherTag == "Player") playerInRange = false;
}

void Switch::onUpdate() {
    if (playerInRange && (confirmPressed() || onEnter)) showTarget();
}

void Switch::showTarget() {
    engine::SceneObject* target = targetObject.get();
    // With onEnter the call repeats each frame the player stands inside; a target already on stops
    // it here, before the event is marked again.
    if (!target || target->activeSelf()) return;
    target->setActive(true);
    EventManager* events = EventManager::instance->get();
    if (events && !eventToMark.empty()) events->MarkEventComplete(eventToMark);
}

}  // namespace tunefall
