#pragma once
// What pressing or highlighting slot N means depends on which list is
// showing, asked in this order: the game menu's item window, its equipment
// window, the shop (its buy, item-sell or equipment-sell list), the battle's
// item list. Nothing showing: nothing happens.
namespace tunefall::slot_lists {

void press(int slot);
void highlight(int slot);

}  // namespace tunefall::slot_lists
