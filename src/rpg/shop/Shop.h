#pragma once
// The merchant's screen: three tabs (buy, sell items, sell equipment), a slot
// list per tab with a detail panel and a yes/no prompt, the gold held, and
// the message line. Its stock is checked when it starts: a name the
// catalogue lacks, or a definition the shop cannot trade (two kinds, a sell
// price above the buy price), leaves a blank slot and a log line.
//
// Money moves only with the goods (ShopTill): a purchase charges once the
// item is stored, a sale pays once a copy has left the bag. The buy button
// comes back after every purchase, made or refused ("Not enough gold!",
// "Your invontory is full!").
//
// The open tab's button is dark blue (34, 59, 84; half transparent for the
// item sell tab), the others white, their captions the other way round; with
// no list open all three are white. Leaving says the farewell lines in the
// dialog box, and leaves without a word when there are none.
#include <string>
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rpg/shop/MessageLine.h"

namespace tunefall {

class Item;

class Shop : public engine::Component {
public:
    static inline engine::RunLocal<engine::Ref<Shop>> instance;

    engine::Ref<engine::SceneObject> shopMenu;
    engine::Ref<engine::Button> buyButton, sellItemButton, sellEquipItemButton;
    engine::Ref<engine::SceneObject> buyMenu, sellMenu, sellEquipItemsMenu;
    engine::Ref<engine::SceneObject> buyPrompt, sellPrompt, sellEquipItemsPrompt;
    engine::Ref<engine::Text> goldText;
    std::vector<engine::Ref<engine::Button>> buyItemButtons, sellItemButtons, sellEquipItemButtons;
    std::vector<engine::Ref<engine::Text>> buyItemLabels, sellItemLabels, sellEquipItemLabels;
    engine::Ref<engine::Button> buyItemButton;
    // The prompts' yes buttons: a slot press moves the keys' focus there.
    engine::Ref<engine::Button> yesButtonBuy, yesButtonSell, yesButtonSellEqipItem;
    engine::Ref<engine::Text> buyItemName, buyItemDescription, buyItemPrice;
    engine::Ref<engine::Text> sellItemName, sellItemDescription, sellItemPrice;
    engine::Ref<engine::Text> sellEquipItemName, sellEquipItemDescription, sellEquipItemPrice;
    engine::Ref<MessageLine> messageLine;
    std::vector<std::string> itemsForSale;
    std::vector<std::string> sayGoodBye;

    void OpenShop();
    void OpenBuyMenu();
    void OpenSellMenu();
    void OpenSellEquipItemsMenu();
    void SelectBuySlot(int slot);
    void SelectSellSlot(int slot);
    void SelectSellEquipSlot(int slot);
    void BuyItem();
    void SellItem();
    void CloseBuyPrompt();
    void CloseSellPromt();
    void CloseShop();
    // The slot buttons of the open list (see SlotLists.h): a press selects
    // the slot, shows its prompt and moves the focus to its yes button (with
    // keys, the other buy slots wait until the prompt closes); a highlight
    // fills the detail panel.
    void PressSlot(int slot);
    void HighlightSlot(int slot);

    const Item* selectedItem() const { return selectedItem_; }
    bool open() const;

    static void describe(engine::Schema<Shop>& s);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void showTab(const engine::Ref<engine::SceneObject>& tab);
    // Colours the tab buttons with `open` the open one (none: all white).
    void colourTabs(const engine::Ref<engine::Button>* open);
    void fillBuyList();
    void pressBuySlot(int slot);
    void focusSellPrompt(const engine::Ref<engine::Button>& yes);
    // The catalogue's entry for buy slot `slot`, or none for a blank slot.
    const Item* stockedItem(int slot) const;
    // Every buy slot with stock can be pressed again.
    void releaseBuySlots();
    void fillSellList(std::vector<std::string>& bag, const std::vector<engine::Ref<engine::Button>>& buttons,
                      const std::vector<engine::Ref<engine::Text>>& labels);
    void showSellDetails(const Item* item, engine::Text* name, engine::Text* about, engine::Text* price);
    void refreshGold();
    void cancel();

    const Item* selectedItem_ = nullptr;
};

}  // namespace tunefall
