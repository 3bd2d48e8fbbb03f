/*
 * Drives the merchant's screen as three layers: the shop, one open list and that list's prompt.
 * Opening a tab drops the selection, fills the slots and selects slot 0. Selecting puts a
 * catalogue entry in selectedItem_, and BuyItem or SellItem then trades that entry against the
 * GameManager's gold and bags through ShopTill. Which layer is open is not stored separately but
 * read back from the scene objects' active flags, so showing or hiding an object is also the
 * change of state. The cancel buttons close the top layer first.
 */
#include "rpg/shop/Shop.h"

#include "core/RolePlayingSounds.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "overworld/dialog/DialogManager.h"
#include "overworld/walker/TouchControls.h"
#include "rpg/GameManager.h"
#include "rpg/battle/FieldMusic.h"
#include "rpg/battle/RefList.h"
#include "rpg/items/Item.h"
#include "rpg/menu/MenuFocus.h"
#include "rpg/shop/ShopTill.h"

namespace tunefall {
namespace {

using namespace engine;

// Registration happens as a side effect of initialising this constant, so nothing needs to read
// its value.
const bool registered = ComponentType::registerType<Shop>();

void setText(const Ref<Text>& label, const std::string& text) {
    if (Text* shown = label.get()) shown->setText(text);
}

void show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* target = object.get()) target->setActive(shown);
}

// Reads the object's own flag, so a list can count as shown while shopMenu above it is hidden;
// CloseShop has to hide the lists for that reason.
bool shown(const Ref<SceneObject>& object) { return object && object->activeSelf(); }

// Colour channels run from 0 to 1, so 34 of 255 becomes about 0.133; the float divisor keeps the
// division from truncating to 0.
constexpr Color kOpenTab{34 / 255.0f, 59 / 255.0f, 84 / 255.0f, 1};
constexpr Color kClosedTab{1, 1, 1, 1};

// An item named Potion at price 50 gives "Potion - 50g". The price is passed in because the buy
// list shows price and the sell lists show sellPrice.
std::string priced(const Item& item, int price) { return item.itemName + " - " + std::to_string(price) + "g"; }

}  // namespace

// The strings are independent of the C++ names: renaming a member does not rename its entry here,
// and anything that finds it by string keeps depending on the old spelling.
void Shop::describe(Schema<Shop>& s) {
    s.field("shopMenu", &Shop::shopMenu)
        .field("buyButton", &Shop::buyButton)
        .field("sellItemButton", &Shop::sellItemButton)
        .field("sellEquipItemButton", &Shop::sellEquipItemButton)
        .field("buyMenu", &Shop::buyMenu)
        .field("sellMenu", &Shop::sellMenu)
        .field("sellEquipItemsMenu", &Shop::sellEquipItemsMenu)
        .field("buyPrompt", &Shop::buyPrompt)
        .field("sellPrompt", &Shop::sellPrompt)
        .field("sellEquipItemsPrompt", &Shop::sellEquipItemsPrompt)
        .field("goldText", &Shop::goldText)
        .field("buyItemButtons", &Shop::buyItemButtons)
        .field("sellItemButtons", &Shop::sellItemButtons)
        .field("sellEquipItemButtons", &Shop::sellEquipItemButtons)
        .field("buyItemLabels", &Shop::buyItemLabels)
        .field("sellItemLabels", &Shop::sellItemLabels)
        .field("sellEquipItemLabels", &Shop::sellEquipItemLabels)
        .field("buyItemButton", &Shop::buyItemButton)
        .field("yesButtonBuy", &Shop::yesButtonBuy)
        .field("yesButtonSell", &Shop::yesButtonSell)
        .field("yesButtonSellEqipItem", &Shop::yesButtonSellEqipItem)
        .field("buyItemName", &Shop::buyItemName)
        .field("buyItemDescription", &Shop::buyItemDescription)
        .field("buyItemPrice", &Shop::buyItemPrice)
        .field("sellItemName", &Shop::sellItemName)
        .field("sellItemDescription", &Shop::sellItemDescription)
        .field("sellItemPrice", &Shop::sellItemPrice)
        .field("sellEquipItemName", &Shop::sellEquipItemName)
        .field("sellEquipItemDescription", &Shop::sellEquipItemDescription)
        .field("sellEquipItemPrice", &Shop::sellEquipItemPrice)
        .field("messageLine", &Shop::messageLine)
        .field("itemsForSale", &Shop::itemsForSale)
        .field("sayGoodBye", &Shop::sayGoodBye)
        .method("OpenShop", &Shop::OpenShop)
        .method("OpenBuyMenu", &Shop::OpenBuyMenu)
        .method("OpenSellMenu", &Shop::OpenSellMenu)
        .method("OpenSellEquipItemsMenu", &Shop::OpenSellEquipItemsMenu)
        .method("SelectBuySlot", &Shop::SelectBuySlot)
        .method("SelectSellSlot", &Shop::SelectSellSlot)
        .method("SelectSellEquipSlot", &Shop::SelectSellEquipSlot)
        .method("BuyItem", &Shop::BuyItem)
        .method("SellItem", &Shop::SellItem)
        .method("CloseBuyPrompt", &Shop::CloseBuyPrompt)
        .method("CloseSellPromt", &Shop::CloseSellPromt)
        .method("CloseShop", &Shop::CloseShop);
}

void Shop::onStart() {
    instance = this;
    const GameManager* manager = GameManager::instance->get();
    // The stock is replaced by its checked copy, with refused names blanked but positions kept, so
    // slot numbers still match. The lookup answers null when there is no GameManager, which blanks
    // each named entry; the manager therefore has to exist before the shop starts.
    itemsForSale = checkedStock(itemsForSale, [manager](std::string_view name) -> const Item* {
        return manager ? manager->GetItemDetails(std::string(name)) : nullptr;
    });
}

bool Shop::open() const { return shown(shopMenu); }

// Opens no list: the player picks a tab first. The hidden touch controls and the shopActive flag
// are both undone in CloseShop, so the two methods must stay paired.
void Shop::OpenShop() {
    show(shopMenu, true);
    if (TouchControls* touch = TouchControls::instance->get()) touch->Show(false);
    if (GameManager* manager = GameManager::instance->get()) manager->shopActive = true;
    colourTabs(nullptr);
    refreshGold();
}

void Shop::colourTabs(const Ref<Button>* open) {
    for (const auto* tab : {&buyButton, &sellItemButton, &sellEquipItemButton}) {
        Button* button = tab->get();
        if (!button) continue;
        // Compares addresses, so `open` must point at one of the three members themselves; a
        // pointer to a copy would match none and leave all tabs closed.
        const bool isOpen = tab == open;
        Color picture = isOpen ? kOpenTab : kClosedTab;
        if (isOpen && tab == &sellItemButton) picture.a = 0.5f;
        if (Graphic* look = button->targetGraphic()) look->setColor(picture);
        if (Text* caption = button->sceneObject().getComponentInChildren<Text>()) {
            caption->setColor(isOpen ? kClosedTab : kOpenTab);
        }
    }
}

// Like colourTabs, this tells the lists apart by address, so it needs the member and not a copy.
// Prompts and selection go too, or BuyItem and SellItem could still act on an item picked under
// the previous tab.
void Shop::showTab(const Ref<SceneObject>& tab) {
    for (const auto* list : {&buyMenu, &sellMenu, &sellEquipItemsMenu}) show(*list, list == &tab);
    show(buyPrompt, false);
    show(sellPrompt, false);
    show(sellEquipItemsPrompt, false);
    selectedItem_ = nullptr;
}

void Shop::OpenBuyMenu() {
    showTab(buyMenu);
    colourTabs(&buyButton);
    fillBuyList();
    // Comes last because showTab has cleared the selection and hidden the prompt. A blank slot 0
    // leaves both that way.
    SelectBuySlot(0);
}

void Shop::OpenSellMenu() {
    showTab(sellMenu);
    colourTabs(&sellItemButton);
    if (GameManager* manager = GameManager::instance->get()) {
        fillSellList(manager->itemsHeld, sellItemButtons, sellItemLabels);
    }
    SelectSellSlot(0);
}

void Shop::OpenSellEquipItemsMenu() {
    showTab(sellEquipItemsMenu);
    colourTabs(&sellEquipItemButton);
    if (GameManager* manager = GameManager::instance->get()) {
        fillSellList(manager->equipItemsHeld, sellEquipItemButtons, sellEquipItemLabels);
    }
    SelectSellEquipSlot(0);
}

void Shop::fillBuyList() {
    // The buttons set the length: with 10 buttons and 12 names in stock, the last two names have
    // no slot. Blank entries get an empty label and a button that cannot be pressed.
    for (std::size_t i = 0; i < buyItemButtons.size(); ++i) {
        const Item* item = stockedItem(static_cast<int>(i));
        if (Text* label = refAt(buyItemLabels, i)) label->setText(item ? priced(*item, item->price) : "");
    }
    releaseBuySlots();
}

void Shop::releaseBuySlots() {
    for (std::size_t i = 0; i < buyItemButtons.size(); ++i) {
        if (Button* button = buyItemButtons[i].get()) button->setInteractable(stockedItem(static_cast<int>(i)));
    }
}

void Shop::fillSellList(std::vector<std::string>& bag, const std::vector<Ref<Button>>& buttons,
                        const std::vector<Ref<Text>>& labels) {
    // Works on the party's own bag, not on a copy, and before any label is filled: button i stands
    // for index i of this same vector when SelectSellSlot or SelectSellEquipSlot reads it later.
    bag::compact(bag);
    const GameManager* manager = GameManager::instance->get();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Item* item = manager && i < bag.size() ? manager->GetItemDetails(bag[i]) : nullptr;
        if (Button* button = buttons[i].get()) button->setInteractable(item != nullptr);
        if (Text* label = refAt(labels, i)) label->setText(item ? priced(*item, item->sellPrice) : "");
    }
}

// Sets what BuyItem will trade. A blank or out-of-range slot clears the selection, empties the
// detail panel and hides the prompt.
void Shop::SelectBuySlot(int slot) {
    selectedItem_ = stockedItem(slot);
    setText(buyItemName, selectedItem_ ? selectedItem_->itemName : "");
    setText(buyItemDescription, selectedItem_ ? selectedItem_->description : "");
    setText(buyItemPrice, selectedItem_ ? "Buy for " + std::to_string(selectedItem_->price) + "g?" : "");
    show(buyPrompt, selectedItem_ != nullptr);
}

void Shop::SelectSellSlot(int slot) {
    const GameManager* manager = GameManager::instance->get();
    // Checks both ends of the range, so with three items held slot 2 is the last valid one, and -1
    // or 3 selects nothing.
    const bool held = manager && slot >= 0 && slot < static_cast<int>(manager->itemsHeld.size());
    selectedItem_ = held ? manager->GetItemDetails(manager->itemsHeld[static_cast<std::size_t>(slot)]) : nullptr;
    showSellDetails(selectedItem_, sellItemName.get(), sellItemDescription.get(), sellItemPrice.get());
    show(sellPrompt, selectedItem_ != nullptr);
}

void Shop::SelectSellEquipSlot(int slot) {
    const GameManager* manager = GameManager::instance->get();
    const bool held = manager && slot >= 0 && slot < static_cast<int>(manager->equipItemsHeld.size());
    selectedItem_ = held ? manager->GetItemDetails(manager->equipItemsHeld[static_cast<std::size_t>(slot)]) : nullptr;
    showSellDetails(selectedItem_, sellEquipItemName.get(), sellEquipItemDescription.get(), sellEquipItemPrice.get());
    show(sellEquipItemsPrompt, selectedItem_ != nullptr);
}

// A null item blanks the panel, which SellItem uses after the last copy is sold. Each label may be
// missing on its own.
void Shop::showSellDetails(const Item* item, Text* name, Text* about, Text* price) {
    if (name) name->setText(item ? item->itemName : "");
    if (about) about->setText(item ? item->description : "");
    if (price) price->setText(item ? "Sell for " + std::to_string(item->sellPrice) + "g?" : "");
}

void Shop::BuyItem() {
    Log::error("BuyItem()");
    GameManager* manager = GameManager::instance->get();
    if (!manager) return;
    if (Button* button = buyItemButton.get()) button->setInteractable(false);
    PartyBags bags = manager->Bags();
    // The gold is passed by reference, so buy charges the manager's own amount, and only on
    // Bought.
    const Purchase purchase = buy(selectedItem_, manager->currentGold, bags);
    if (purchase == Purchase::Bought) playSoundEffect(rpg_sound::kBuy);
    // purchaseMessage is empty for Bought and NoSelection, so just the two refusals reach the
    // message line.
    if (MessageLine* line = messageLine.get(); line && !purchaseMessage(purchase).empty()) {
        line->Show(purchaseMessage(purchase));
    }
    refreshGold();
    if (Button* button = buyItemButton.get()) button->setInteractable(true);
    // With touch controls the prompt stays up and the selection is kept, so the same item can be
    // bought again at once.
    if (!menu_focus::touchControlsOn()) CloseBuyPrompt();
    releaseBuySlots();
}

void Shop::SellItem() {
    GameManager* manager = GameManager::instance->get();
    if (!manager || !selectedItem_) return;
    // Kept apart from selectedItem_, which is cleared below. It points at the catalogue's entry
    // rather than a bag slot, so it can still be used after the copy has left the bag.
    const Item* sold = selectedItem_;
    PartyBags bags = manager->Bags();
    if (!sell(sold, manager->currentGold, bags)) return;
    playSoundEffect(rpg_sound::kBuy);
    refreshGold();
    // The open list decides which bag and which panel are refreshed. The list is refilled because
    // removing a copy can change which item each slot stands for.
    const bool items = shown(sellMenu);
    if (items) {
        fillSellList(manager->itemsHeld, sellItemButtons, sellItemLabels);
    } else {
        fillSellList(manager->equipItemsHeld, sellEquipItemButtons, sellEquipItemLabels);
    }
    if (manager->HasItem(sold->itemName)) return;  // another copy: the selection stays
    // The last copy is gone. Clearing the selection makes a further SellItem return at its first
    // check.
    selectedItem_ = nullptr;
    if (items) {
        showSellDetails(nullptr, sellItemName.get(), sellItemDescription.get(), sellItemPrice.get());
        show(sellPrompt, false);
    } else {
        showSellDetails(nullptr, sellEquipItemName.get(), sellEquipItemDescription.get(), sellEquipItemPrice.get());
        show(sellEquipItemsPrompt, false);
    }
}

void Shop::CloseBuyPrompt() {
    show(buyPrompt, false);
    // Must come before the focus call: pressBuySlot may have disabled slot 0, the one that gets
    // the focus.
    releaseBuySlots();
    if (shown(buyMenu)) menu_focus::focus(refAt(buyItemButtons, 0));
}

// Serves both sell lists. It hides both prompts, then focuses the first slot of whichever list is
// shown.
void Shop::CloseSellPromt() {
    show(sellPrompt, false);
    show(sellEquipItemsPrompt, false);
    if (shown(sellMenu)) menu_focus::focus(refAt(sellItemButtons, 0));
    if (shown(sellEquipItemsMenu)) menu_focus::focus(refAt(sellEquipItemButtons, 0));
}

void Shop::CloseShop() {
    if (TouchControls* touch = TouchControls::instance->get()) touch->Show(true);
    show(shopMenu, false);
    // OpenShop does not touch the lists, so one left active here would be showing again at the
    // next visit.
    for (const auto* list : {&buyMenu, &sellMenu, &sellEquipItemsMenu}) show(*list, false);
    if (GameManager* manager = GameManager::instance->get()) manager->shopActive = false;
    selectedItem_ = nullptr;
    if (DialogManager* dialog = DialogManager::instance->get()) dialog->SayGoodBye(sayGoodBye, true);
}

void Shop::refreshGold() {
    const GameManager* manager = GameManager::instance->get();
    setText(goldText, std::to_string(manager ? manager->currentGold : 0) + "g");
}

void Shop::onUpdate() {
    if (!open()) return;
    if (Input::getButtonDown("RPGCanclePC") || Input::getButtonDown("RPGCancleJoy")) cancel();
}

// Closes one layer per press. After opening the buy tab with slot 0 in stock, the first press
// closes the prompt, the second the list and the third leaves the shop.
void Shop::cancel() {
    playSoundEffect(rpg_sound::kCancel);
    if (shown(buyPrompt) || shown(sellPrompt) || shown(sellEquipItemsPrompt)) {
        // Both closers can run whichever prompt was up, since each gives the focus only to a list
        // that is shown.
        CloseBuyPrompt();
        CloseSellPromt();
        return;
    }
    if (shown(buyMenu) || shown(sellMenu) || shown(sellEquipItemsMenu)) {
        for (const auto* list : {&buyMenu, &sellMenu, &sellEquipItemsMenu}) show(*list, false);
        colourTabs(nullptr);
        return;
    }
    CloseShop();
}

}  // namespace tunefall
