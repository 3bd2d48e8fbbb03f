/*
 * Both entry points hand dispatch three callbacks, and it runs at most one of them: the one for
 * the first screen found both alive and open.
 */
#include "rpg/menu/slots/SlotLists.h"

#include "rpg/battle/BattleManager.h"
#include "rpg/menu/GameMenu.h"
#include "rpg/shop/Shop.h"

namespace tunefall::slot_lists {
namespace {

// The list a slot belongs to right now, or none.
template <class MenuCall, class ShopCall, class BattleCall>
void dispatch(MenuCall onMenu, ShopCall onShop, BattleCall onBattle) {
    // The early return makes the order count: with the menu's slot window and the shop both open,
    // only the menu gets the call and the shop is not even asked.
    if (GameMenu* menu = GameMenu::instance->get(); menu && menu->SlotWindowOpen()) return onMenu(*menu);
    if (Shop* shop = Shop::instance->get(); shop && shop->open()) return onShop(*shop);
    if (BattleManager* battle = BattleManager::instance->get(); battle && battle->ItemMenuShown()) {
        onBattle(*battle);
    }
}

}  // namespace

void press(int slot) {
    dispatch([slot](GameMenu& menu) { menu.PressSlot(slot); }, [slot](Shop& shop) { shop.PressSlot(slot); },
             [slot](BattleManager& battle) { battle.PressItemSlot(slot); });
}

void highlight(int slot) {
    dispatch([slot](GameMenu& menu) { menu.HighlightSlot(slot); }, [slot](Shop& shop) { shop.HighlightSlot(slot); },
             [slot](BattleManager& battle) { battle.HighlightItemSlot(slot); });
}

}  // namespace tunefall::slot_lists
