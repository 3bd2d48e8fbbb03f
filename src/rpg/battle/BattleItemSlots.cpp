// The battle's item list seen through its slot buttons: a highlighted slot
// shows its item and picture, a pressed one also moves on to the use button.
#include "rpg/battle/BattleManager.h"
#include "rpg/items/Item.h"
#include "rpg/menu/MenuFocus.h"

namespace tunefall {

void BattleManager::HighlightItemSlot(int slot) {
    buttonValue = slot;
    SelectBattleItem(slot);
    engine::Image* picture = battleItemSprite.get();
    if (!picture) return;
    if (activeItem_) picture->setSprite(activeItem_->itemSprite);
    engine::Color tint = picture->color();
    tint.a = activeItem_ ? 1.0f : 0.0f;
    picture->setColor(tint);
}

void BattleManager::PressItemSlot(int slot) {
    HighlightItemSlot(slot);
    if (activeItem_) menu_focus::focus(useItemButton.get());
}

}  // namespace tunefall
