/*
 * Runs a chest from the player's approach to the reward. Trigger callbacks track whether the
 * player is near, and onUpdate waits for a confirm press that mayOpen accepts. openChest then
 * checks the bag before it changes anything, hands out the item and gold, swaps the open and
 * closed objects and marks the chest in ChestManager.
 */
#include "overworld/props/Chest.h"

#include "core/AudioManager.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "overworld/dialog/DialogManager.h"
#include "overworld/dialog/DialogStarter.h"
#include "overworld/markers/ChestManager.h"
#include "rpg/GameManager.h"
#include "rpg/items/Item.h"
#include "rpg/menu/GameMenu.h"

namespace tunefall {
namespace {

using engine::Input;

const bool registered = engine::ComponentType::registerType<Chest>();

// The touch button counts when it goes down or comes up, the keys when they go down.
bool confirmPressed() {
    return Input::getButtonDown("RPGConfirmPC") || Input::getButtonDown("RPGConfirmJoy") ||
           Input::getButtonDown("RPGConfirmTouch") || Input::getButtonUp("RPGConfirmTouch");
}

bool shows(const engine::Ref<engine::SceneObject>& object) {
    const engine::SceneObject* found = object.get();
    // An active object under an inactive parent does not count as shown.
    return found && found->activeInHierarchy();
}

void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* found = object.get()) found->setActive(shown);
}

void showFound(const std::string& text, int sound) {
    if (GameMenu* menu = GameMenu::instance->get()) menu->ShowFoundItem(text, sound);
}

void playSound(int index) {
    if (AudioManager* sound = AudioManager::instance->get()) sound->PlaySFX(index);
}

}  // namespace

void Chest::onCreate() {
    if (ChestObjectActivator* shownOpen = openObject.get()) {
        // Both activators get this chest's ID, so they follow the same marker that openChest sets.
        shownOpen->chestToCheck = chestID;
        shownOpen->activeIfComplete = true;
    }
    if (ChestObjectActivator* shownClosed = closedObject.get()) shownClosed->chestToCheck = chestID;
}

void Chest::onTriggerEnter2D(const engine::Contact2D& contact) {
    if (contact.otherTag != "Player") return;
    playerInRange = true;
    if (DialogManager* box = DialogManager::instance->get()) box->dontOpenDialogAgain = false;
}

void Chest::onTriggerExit2D(const engine::Contact2D& contact) {
    if (contact.otherTag == "Player") playerInRange = false;
}

bool Chest::mayOpen() const {
    const GameManager* manager = GameManager::instance->get();
    // A visible open object blocks another opening, which covers a chest whose marker was already
    // set when the map loaded.
    return manager && !manager->battleActive && playerInRange && canOpen && !shows(open) &&
           !DialogManager::Showing() && !GameMenu::MenuShowing();
}

void Chest::onUpdate() {
    if (confirmPressed() && mayOpen()) openChest();
}

bool Chest::roomForTheItem() {
    // Relies on mayOpen having found a GameManager in the same update.
    GameManager& manager = *GameManager::instance->get();
    numberOfItemsHeld = bag::countHeld(manager.itemsHeld);
    numberOfEquipItemsHeld = bag::countHeld(manager.equipItemsHeld);
    const Item* held = manager.GetItemDetails(addItem);
    // A name missing from the catalogue passes as fitting, so openChest logs it and still gives
    // any gold.
    if (!held || manager.HasRoomFor(*held)) return true;
    // Anything other than a consumable facing a full item bag gets the equipment bag message.
    const bool itemBagFull = held->isConsumable() && !bag::hasRoom(manager.itemsHeld);
    showFound("You found a " + held->sceneObject().name() +
                  (itemBagFull ? DialogStarter::kItemBagFull : DialogStarter::kEquipmentBagFull),
              GameMenu::kNoSound);
    return false;
}

void Chest::openChest() {
    GameManager& manager = *GameManager::instance->get();
    // Has to come before canOpen is cleared, or a full bag would lock the chest for good.
    if (item && !roomForTheItem()) return;
    // Blocks a second reward even if no open object is assigned.
    canOpen = false;
    if (item) {
        if (const Item* held = manager.GetItemDetails(addItem)) {
            showFound("You found a " + held->itemName + "!", collectSound);
            manager.AddItem(held->itemName);
        } else {
            engine::Log::error("Chest :: " + chestID + " holds " + addItem + ", which is not in the catalogue");
        }
    }
    if (gold) {
        // With both rewards this message follows the item's; an amount of 50 reads "You found 50
        // Gold!".
        showFound("You found " + std::to_string(addGoldAmount) + " Gold!", collectSound);
        manager.currentGold += addGoldAmount;
    }
    setShown(open, true);
    setShown(closed, false);
    playSound(openSound);
    // The mark also reruns the chest activators, and it stays in memory until the chest data is
    // saved.
    if (ChestManager* chests = ChestManager::instance->get()) chests->MarkChestOpened(chestID);
}

}  // namespace tunefall
