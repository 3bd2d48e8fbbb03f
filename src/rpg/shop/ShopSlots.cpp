// The shop's three lists seen through their slot buttons: a press selects
// the slot with its prompt, a highlight only fills the detail panel.
#include "engine/object/SceneObject.h"
#include "rpg/GameManager.h"
#include "rpg/items/Item.h"
#include "rpg/menu/MenuFocus.h"
#include "rpg/shop/Shop.h"

namespace tunefall {
namespace {

// Asks for activity in the whole hierarchy, unlike the helper in Shop.cpp, so a list under a
// hidden shop menu does not take presses or highlights.
bool shown(const engine::Ref<engine::SceneObject>& list) { return list && list->activeInHierarchy(); }

void setText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* shownText = label.get()) shownText->setText(text);
}

// Turns a slot number into a catalogue entry for stock and bags alike. Out-of-range slots, blank
// names and a missing manager all give null, which callers show as an empty slot.
const Item* itemIn(const std::vector<std::string>& names, int slot) {
    const GameManager* manager = GameManager::instance->get();
    if (!manager || slot < 0 || slot >= static_cast<int>(names.size())) return nullptr;
    const std::string& name = names[static_cast<std::size_t>(slot)];
    return name.empty() ? nullptr : manager->GetItemDetails(name);
}

}  // namespace

const Item* Shop::stockedItem(int slot) const { return itemIn(itemsForSale, slot); }

// The slot number alone does not say which list it belongs to, so the visible list decides. With
// no list visible the press does nothing.
void Shop::PressSlot(int slot) {
    if (shown(buyMenu)) return pressBuySlot(slot);
    if (shown(sellMenu)) {
        SelectSellSlot(slot);
        return focusSellPrompt(yesButtonSell);
    }
    if (shown(sellEquipItemsMenu)) {
        SelectSellEquipSlot(slot);
        focusSellPrompt(yesButtonSellEqipItem);
    }
}

void Shop::pressBuySlot(int slot) {
    SelectBuySlot(slot);
    // A blank slot has no prompt to move to, so focus and buttons stay as they are.
    if (!selectedItem_) return;
    menu_focus::focus(yesButtonBuy.get());
    if (menu_focus::touchControlsOn()) return;
    // Keys and pad stay on the prompt until it closes.
    for (std::size_t i = 0; i < buyItemButtons.size(); ++i) {
        engine::Button* button = buyItemButtons[i].get();
        // The pressed slot stays enabled while the others are locked. CloseBuyPrompt and BuyItem
        // unlock them through releaseBuySlots.
        if (button && static_cast<int>(i) != slot) button->setInteractable(false);
    }
}

void Shop::focusSellPrompt(const engine::Ref<engine::Button>& yes) {
    // Relies on the sell slot having been selected just before; an empty slot leaves the focus
    // where it was.
    if (selectedItem_) menu_focus::focus(yes.get());
}

// Leaves selectedItem_ and the prompts alone, so moving over slots does not change what a later
// BuyItem or SellItem trades.
void Shop::HighlightSlot(int slot) {
    const GameManager* manager = GameManager::instance->get();
    if (!manager) return;
    if (shown(buyMenu)) {
        const Item* item = itemIn(itemsForSale, slot);
        setText(buyItemName, item ? item->itemName : "Select an item!");
        setText(buyItemDescription, item ? item->description : "");
        setText(buyItemPrice, item ? "Buy for " + std::to_string(item->price) + "g?" : "");
        return;
    }
    const bool items = shown(sellMenu);
    if (!items && !shown(sellEquipItemsMenu)) return;
    // The same slot number indexes a different bag for each sell list, so the bag and the three
    // labels below must all follow the same `items` flag.
    const Item* item = itemIn(items ? manager->itemsHeld : manager->equipItemsHeld, slot);
    const char* empty = items ? "No items to sell!" : "No equipment to sell!";
    setText(items ? sellItemName : sellEquipItemName, item ? item->itemName : empty);
    setText(items ? sellItemDescription : sellEquipItemDescription, item ? item->description : "");
    setText(items ? sellItemPrice : sellEquipItemPrice, item ? "Sell for " + std::to_string(item->sellPrice) + "g?" : "");
}

}  // namespace tunefall
