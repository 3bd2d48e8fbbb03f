/*
 * Each frame onUpdate() decides whether a talk may begin, from the range flag the trigger
 * callbacks keep and from what else is on screen. attempt() halts the walker and checks the box;
 * openDialog() then hands over gifts, loads the box with markers and callback, and shows the lines
 * last. The receive flags tie these steps together: the gift methods clear them on success, and
 * openDialog() reads what is left.
 */
#include "overworld/dialog/DialogStarter.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "overworld/dialog/DialogManager.h"
#include "overworld/markers/EventManager.h"
#include "overworld/walker/PlayerController.h"
#include "overworld/walker/TouchControls.h"
#include "rpg/GameManager.h"
#include "rpg/items/Item.h"
#include "rpg/menu/GameMenu.h"

namespace tunefall {
namespace {

using engine::Input;

const bool registered = engine::ComponentType::registerType<DialogStarter>();

bool confirmPressed() {
    return Input::getButtonDown("RPGConfirmPC") || Input::getButtonDown("RPGConfirmJoy") ||
           (Input::getButtonDown("RPGConfirmTouch") && !DialogManager::Showing());
}

void stopWalker() {
    if (PlayerController* walker = PlayerController::instance->get()) walker->canMove = false;
}

void hideTouchJoystick() {
    TouchControls* touch = TouchControls::instance->get();
    if (engine::SceneObject* joystick = touch ? touch->touchController.get() : nullptr) joystick->setActive(false);
}

void showFound(const std::string& text) {
    if (GameMenu* menu = GameMenu::instance->get()) menu->ShowFoundItem(text);
}

}  // namespace

void DialogStarter::onStart() {
    if (activateOnAwake) playerInRange = true;
}

void DialogStarter::onTriggerEnter2D(const engine::Contact2D& contact) {
    if (contact.otherTag == "Player") playerInRange = true;
}

void DialogStarter::onTriggerExit2D(const engine::Contact2D& contact) {
    if (contact.otherTag != "Player") return;
    playerInRange = false;
    // Leaving re-arms the start on entry, which onUpdate() lowers when it uses it; a starter meant
    // for button presses is not re-armed here.
    if (!activateOnButtonPress) activateOnEnter = true;
}

bool DialogStarter::blockedByAnotherWindow() const { return DialogManager::Showing() || GameMenu::MenuShowing(); }

void DialogStarter::onUpdate() {
    // While another window shows, the flags stay raised, so the talk starts once that window is
    // gone. The return keeps a confirm press in the same frame from making a second attempt.
    if ((activateOnAwake || activateOnEnter) && playerInRange && !blockedByAnotherWindow()) {
        activateOnEnter = false;
        attempt(false);
        return;
    }
    const GameManager* manager = GameManager::instance->get();
    const bool battle = manager && manager->battleActive;
    if (confirmPressed() && playerInRange && !blockedByAnotherWindow() && !battle) attempt(true);
}

void DialogStarter::attempt(bool byButton) {
    stopWalker();
    const DialogManager* box = DialogManager::instance->get();
    if (!box || box->dontOpenDialogAgain) return;
    if (waitBeforeActivatingDialog) {
        startRoutine(WaitBeforeDialogCo());
        return;
    }
    openDialog(byButton);
}

engine::Routine DialogStarter::WaitBeforeDialogCo() {
    co_await engine::wait::seconds(waitTime);
    waitBeforeActivatingDialog = false;
}

// Needs a live DialogManager, which attempt() has checked. activateOnAwake is lowered here and not
// in onUpdate(), so a refused automatic attempt is repeated on the next frame.
void DialogStarter::openDialog(bool byButton) {
    DialogManager& box = *DialogManager::instance->get();
    activateOnAwake = false;
    hideTouchJoystick();
    if (GameManager::instance->get()) giveGifts();
    // Only true is written, so a join already requested on the box is not cancelled by a starter
    // without one.
    if (addToPartyCharacter2) box.addToPartyCharacter2 = true;
    if (addToPartyCharacter3) box.addToPartyCharacter3 = true;
    addToPartyCharacter2 = addToPartyCharacter3 = false;
    // A gift still waiting for room keeps the talk's story open too, or the
    // marker would move the story on without it.
    const bool giftsPending = receiveItem || receiveGold;
    if (!questToMark.empty() && !giftsPending) box.ShouldActivateQuestAtEnd(questToMark, markComplete);
    if (markEventComplete && !giftsPending) box.ActivateEventAtEnd(eventToMark, true);
    box.SetCallbackCloseDialog(onCloseCallback);
    byButton ? box.ShowDialog(lines, displayName) : box.ShowDialogAuto(lines, displayName);
}

bool DialogStarter::giftAlreadyGiven() const {
    const EventManager* events = EventManager::instance->get();
    // With an empty marker nothing is remembered outside this component, and the receive flags
    // alone prevent a second gift.
    return !giftMarker.empty() && events && events->CheckIfComplete(giftMarker);
}

// The item with the gold, or nothing when the item does not fit: then both
// stay for the next talk.
void DialogStarter::giveGifts() {
    if (!receiveItem && !receiveGold) return;
    if (giftAlreadyGiven()) {
        receiveItem = receiveGold = false;
        return;
    }
    // The item goes first because its failure must hold back the gold and the marker. With an item
    // and 50 gold against a full bag, giveItem() raises receiveItem again, receiveGold stays true
    // and the marker stays unset.
    if (receiveItem && !giveItem()) return;
    if (receiveGold) giveGold();
    if (EventManager* events = EventManager::instance->get(); events && !giftMarker.empty()) {
        events->MarkEventComplete(giftMarker);
    }
}

bool DialogStarter::giveItem() {
    GameManager& manager = *GameManager::instance->get();
    receiveItem = false;
    const Item* gift = manager.GetItemDetails(item);
    if (!gift) {
        engine::Log::error("DialogStarter :: the gift " + item + " is not in the catalogue; no item is given");
        // True means "go on": an unknown item name still lets the gold be paid and the marker be
        // set.
        return true;
    }
    numberOfItemsHeld = bag::countHeld(manager.itemsHeld);
    numberOfEquipItemsHeld = bag::countHeld(manager.equipItemsHeld);
    if (!manager.HasRoomFor(*gift)) {
        // The item bag is blamed only for a consumable that finds no room there; any other refusal
        // names the equipment bag.
        const bool itemBagFull = gift->isConsumable() && !bag::hasRoom(manager.itemsHeld);
        showFound("You found a " + gift->sceneObject().name() + (itemBagFull ? kItemBagFull : kEquipmentBagFull));
        receiveItem = true;
        return false;
    }
    showFound("You found a " + gift->itemName + "!");
    manager.AddItem(gift->itemName);
    return true;
}

void DialogStarter::giveGold() {
    GameManager& manager = *GameManager::instance->get();
    showFound("You found " + std::to_string(goldAmount) + " Gold!");
    manager.currentGold += goldAmount;
    receiveGold = false;
}

}  // namespace tunefall
