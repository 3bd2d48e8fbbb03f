// The game menu's item and equipment windows: their slot lists, detail
// panels, member choices and the discard prompt.
#include "engine/ui/EventSystem.h"
#include "rpg/GameManager.h"
#include "rpg/items/Item.h"
#include "rpg/menu/GameMenu.h"
#include "rpg/menu/MenuFocus.h"
#include "rpg/menu/SlotWindow.h"
#include "rpg/menu/slots/ItemButton.h"

namespace tunefall {
namespace {

void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* found = object.get()) found->setActive(shown);
}

void clearSelection() {
    if (engine::EventSystem* events = engine::EventSystem::current()) events->clearSelection();
}

}  // namespace

// Builds a fresh view over the item window's members on each call. The view refers to the menu's
// own fields, which is why other methods can tell two views apart by comparing the address of
// their window member.
SlotWindow GameMenu::itemView() {
    GameManager* manager = GameManager::instance->get();
    // Without a manager the view still needs a bag to refer to, so this one outlives the call. It
    // is shared between calls and must stay empty.
    static bag::Slots none;
    return {itemWindow,        itemButtons,          manager ? manager->itemsHeld : none,
            itemName,          itemDescription,      useButtonText,
            itemSprite,        useItemButton,        discardItemButton,
            itemCharChoiceMenu, itemCharChoiceNames, itemCharChoiceButtons,
            itemMenuItem0,     itemUse,              selectP1,
            manager ? &manager->itemMenu : nullptr, kNoItems};
}

// Same layout as itemView, bound to the equipment bag and its panels. The order of the values must
// follow SlotWindow's fields, so a change there has to be made in both views.
SlotWindow GameMenu::equipView() {
    GameManager* manager = GameManager::instance->get();
    static bag::Slots none;
    return {equipWindow,        equipItemButtons,      manager ? manager->equipItemsHeld : none,
            equipItemName,      equipItemDescription,  equipUseButtonText,
            equipItemSprite,    useEquipItemButton,    discardEquipItemButton,
            equipCharChoiceMenu, equipCharChoiceNames, equipCharChoiceButtons,
            equipMenuItem0,     equipUse,              selectEquipP1,
            manager ? &manager->equipMenu : nullptr, kNoEquipment};
}

// Returns a pointer into the caller's own views, so it is valid only as long as they are. The item
// window wins if both show, and null means neither does.
SlotWindow* GameMenu::openView(SlotWindow& items, SlotWindow& equipment) const {
    if (items.shown()) return &items;
    if (equipment.shown()) return &equipment;
    return nullptr;
}

bool GameMenu::SlotWindowOpen() const {
    const engine::SceneObject* items = itemWindow.get();
    const engine::SceneObject* equipment = equipWindow.get();
    return (items && items->activeInHierarchy()) || (equipment && equipment->activeInHierarchy());
}

void GameMenu::OpenItemWindow() {
    SlotWindow window = itemView();
    openSlotWindow(window);
}

void GameMenu::OpenEquipWindow() {
    SlotWindow window = equipView();
    openSlotWindow(window);
}

// Also serves as the refresh after an item is used or discarded, through reopenOpenWindow, so it
// must be harmless on a window that already shows.
void GameMenu::openSlotWindow(SlotWindow& window) {
    GameManager* manager = GameManager::instance->get();
    if (!manager) return;
    buttonValue = 0;
    setMainButtonsInteractable(false);
    // With keys or pad, use and discard stay off until PressSlot picks an item; touch players keep
    // them as they are.
    if (!menu_focus::touchControlsOn()) window.setUseAndDiscard(false);
    // Labelling compacts the bag, so it has to come before refreshSlots, which decides by index
    // which slots can be pressed. In the other order the enabled slots could belong to the old
    // positions.
    window.labelSlots(*manager);
    window.refreshSlots(*manager, itemNavigation);
    window.show(true);
    if (window.openFlag) *window.openFlag = true;
    // Compares the referenced member, not the view, because the view is a temporary built by the
    // caller. Only the equipment window shows worn pieces that need filling here.
    if (&window.window == &equipWindow) {
        EquipStatsChar();
        UpdateMainStats();
    }
    // The old selection is dropped before the first slot is handed over through btn, which
    // SelectFirstButton depends on being set.
    clearSelection();
    btn = window.firstSlot;
    SelectFirstButton();
}

void GameMenu::ShowItems() {
    if (const GameManager* manager = GameManager::instance->get()) itemView().labelSlots(*manager);
}

void GameMenu::ShowEquipItems() {
    if (const GameManager* manager = GameManager::instance->get()) equipView().labelSlots(*manager);
}

void GameMenu::SelectItem(const Item* chosen) {
    SlotWindow window = itemView();
    selectInPanel(window, chosen);
}

void GameMenu::SelectEquipItem(const Item* chosen) {
    SlotWindow window = equipView();
    selectInPanel(window, chosen);
}

// Makes the item the active one, on which use and discard later act, and fills the panel to match.
// A null item clears both; the button caption then keeps its last wording.
void GameMenu::selectInPanel(SlotWindow& window, const Item* chosen) {
    activeItem_ = chosen;
    itemSelected = chosen != nullptr;
    if (engine::Text* caption = window.useText.get(); caption && chosen) {
        caption->setText(chosen->isEquipment() ? "Equip" : "Use");
    }
    if (chosen) {
        window.showDetails(chosen->itemName, chosen->description, chosen);
    } else {
        window.showDetails("", "", nullptr);
    }
}

// Differs from selecting null in that the panel shows the window's own text for an empty slot
// instead of going blank.
void GameMenu::showEmptySlot(SlotWindow& window) {
    activeItem_ = nullptr;
    itemSelected = false;
    window.showDetails(kNoSelection, window.emptyDescription, nullptr);
}

// Confirms a slot: the item becomes active, its index is kept in buttonValue, and control moves on
// to the use button. An empty slot drops the active item but leaves the panel text and buttonValue
// alone.
void GameMenu::PressSlot(int slot) {
    const GameManager* manager = GameManager::instance->get();
    SlotWindow items = itemView();
    SlotWindow equipment = equipView();
    SlotWindow* window = openView(items, equipment);
    if (!manager || !window) return;
    const Item* held = window->itemAt(*manager, slot);
    if (!held) {
        activeItem_ = nullptr;
        itemSelected = false;
        return;
    }
    buttonValue = slot;
    selectInPanel(*window, held);
    // While a member is being chosen, a press only swaps the active item; use and discard are not
    // enabled again underneath the choice.
    if (window->choiceShown()) return;
    window->setUseAndDiscard(true);
    if (menu_focus::touchControlsOn()) return;
    // With keys or pad the other slots are disabled so that navigation cannot wander back into the
    // list. Pressing slot 3 leaves slot 3 as the only one not disabled.
    window->freezeSlots(slot);
    menu_focus::focus(window->useFocus.get());
}

// Previews the slot under the selection. Unlike PressSlot it leaves buttonValue and the buttons
// untouched, but it does change the active item.
void GameMenu::HighlightSlot(int slot) {
    const GameManager* manager = GameManager::instance->get();
    SlotWindow items = itemView();
    SlotWindow equipment = equipView();
    SlotWindow* window = openView(items, equipment);
    if (!manager || !window) return;
    if (const Item* held = window->itemAt(*manager, slot)) {
        selectInPanel(*window, held);
    } else {
        showEmptySlot(*window);
    }
}

void GameMenu::OpenItemCharChoice() {
    SlotWindow window = itemView();
    openCharChoice(window);
}

void GameMenu::OpenEquipCharChoice() {
    SlotWindow window = equipView();
    openCharChoice(window);
}

// Needs an active item and a visible window, otherwise nothing changes. The choice buttons end in
// UseItem, which applies whatever item is active at that moment.
void GameMenu::openCharChoice(SlotWindow& window) {
    GameManager* manager = GameManager::instance->get();
    if (!manager || !activeItem_ || !window.shown()) return;
    SlotWindow items = itemView();
    SlotWindow equipment = equipView();
    // Both lists are frozen, not just the open one. The window being used spares the slot in
    // buttonValue; -1 matches no index, so the other list is frozen entirely.
    items.freezeSlots(&window.window == &itemWindow ? buttonValue : -1);
    equipment.freezeSlots(&window.window == &equipWindow ? buttonValue : -1);
    if (!menu_focus::touchControlsOn()) window.setUseAndDiscard(false);
    window.showChoice(true);
    manager->itemCharChoiceMenu = true;
    window.labelChoice(*manager);
    menu_focus::focus(window.firstMember.get());
}

void GameMenu::CloseItemCharChoice() {
    itemView().showChoice(false);
    if (GameManager* manager = GameManager::instance->get()) manager->itemCharChoiceMenu = false;
}

// Focus returns to the equipment window's own entry only while that window is still visible, so
// closing the whole menu does not select a hidden button.
void GameMenu::CloseEquipCharChoice() {
    equipView().showChoice(false);
    if (GameManager* manager = GameManager::instance->get()) manager->itemCharChoiceMenu = false;
    if (equipView().shown()) {
        btn = equipMenuItem0;
        SelectFirstButton();
    }
}

// Applies the active item to one party member. Nothing happens without an item, or for an index
// whose member has not joined.
void GameMenu::UseItem(int memberIndex) {
    GameManager* manager = GameManager::instance->get();
    CharacterStatus* member = manager ? manager->Member(memberIndex) : nullptr;
    if (!member || !activeItem_ || !manager->IsInParty(memberIndex)) return;
    PartyBags bags = manager->Bags();
    bool consumed = false;
    // One use can report several steps, each with its own sound. A single consumed step is enough
    // to finish the use, even if others were refused.
    for (const UseStep step : activeItem_->applyInField(*member, bags)) {
        PlayButtonSound(step == UseStep::Consumed ? kConsumedSound : kRefusedSound);
        consumed = consumed || step == UseStep::Consumed;
    }
    if (consumed) CompleteUseItem();  // refused: the member choice stays open
}

void GameMenu::CompleteUseItem() {
    GameManager* manager = GameManager::instance->get();
    if (!manager) return;
    SlotWindow items = itemView();
    SlotWindow equipment = equipView();
    for (SlotWindow* window : {&items, &equipment}) {
        window->refreshSlots(*manager, itemNavigation);
        window->showChoice(false);
    }
    manager->itemCharChoiceMenu = false;
    UpdateMainStats();
    EquipStatsChar();
    // Reopening selects the first slot and may thereby make another item active. The old item is
    // remembered so that the selection is dropped only if it is still the same one.
    const Item* used = activeItem_;
    reopenOpenWindow();
    if (used && activeItem_ == used) dropSelectionUnlessHeld();
}

void GameMenu::reopenOpenWindow() {
    if (itemView().shown()) return OpenItemWindow();
    if (equipView().shown()) OpenEquipWindow();
}

// The check goes by name, so after using one of two equal items the selection survives; after the
// last one the panel of the visible window is cleared.
void GameMenu::dropSelectionUnlessHeld() {
    const GameManager* manager = GameManager::instance->get();
    if (!activeItem_ || (manager && manager->HasItem(activeItem_->itemName))) return;
    if (equipView().shown()) return SelectEquipItem(nullptr);
    SelectItem(nullptr);
}

void GameMenu::DiscardPrompt() {
    SlotWindow items = itemView();
    SlotWindow equipment = equipView();
    SlotWindow* window = openView(items, equipment);
    if (!activeItem_ || !window) return;
    // Here the pointer from openView refers to one of these two locals, so comparing view
    // addresses is enough. With equipment open and buttonValue 3, all item slots freeze and
    // equipment keeps slot 3.
    items.freezeSlots(window == &items ? buttonValue : -1);
    equipment.freezeSlots(window == &equipment ? buttonValue : -1);
    if (engine::Text* text = discardItemText.get()) text->setText("1x " + activeItem_->itemName);
    setShown(discardPrompt, true);
    // The refusing answer gets the focus, so a repeated confirm press does not discard the item.
    menu_focus::focus(discardNo.get());
}

// Undoes what DiscardPrompt froze: refreshSlots enables the slots that hold something again. The
// active item is left as it is, because DiscardItem still needs it afterwards.
void GameMenu::closeDiscardPromptOver(SlotWindow& window) {
    buttonValue = 0;
    setMainButtonsInteractable(false);
    if (!menu_focus::touchControlsOn()) window.setUseAndDiscard(false);
    if (const GameManager* manager = GameManager::instance->get()) window.refreshSlots(*manager, itemNavigation);
    setShown(discardPrompt, false);
}

void GameMenu::CloseDiscardPrompt() {
    SlotWindow items = itemView();
    SlotWindow equipment = equipView();
    SlotWindow* window = openView(items, equipment);
    if (!window) return setShown(discardPrompt, false);
    closeDiscardPromptOver(*window);
    reopenOpenWindow();
}

void GameMenu::DiscardItem() {
    SlotWindow items = itemView();
    SlotWindow equipment = equipView();
    SlotWindow* window = openView(items, equipment);
    GameManager* manager = GameManager::instance->get();
    if (!window || !manager) return setShown(discardPrompt, false);
    closeDiscardPromptOver(*window);
    // Taken before the window reopens, since that can change the active item. The removal also has
    // to come first, so that the reopened list is compacted and labelled without it.
    const Item* discarded = activeItem_;
    if (discarded) manager->RemoveItem(discarded->itemName);
    reopenOpenWindow();
    if (discarded && activeItem_ == discarded) dropSelectionUnlessHeld();
}

// Returns from the member choice to the list. Slots are enabled again and the manager's choice
// flag is cleared before the window named by the view is reopened.
void GameMenu::backToList(SlotWindow& window) {
    if (GameManager* manager = GameManager::instance->get()) {
        window.refreshSlots(*manager, itemNavigation);
        manager->itemCharChoiceMenu = false;
    }
    if (&window.window == &itemWindow) return OpenItemWindow();
    OpenEquipWindow();
}

}  // namespace tunefall
