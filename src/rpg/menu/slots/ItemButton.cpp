/*
 * A press passes the slot's number to slot_lists, which picks the list that answers, so the button
 * itself holds no link to a menu, shop or battle.
 */
#include "rpg/menu/slots/ItemButton.h"

#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "rpg/menu/slots/SlotLists.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<ItemButton>();
}  // namespace

void ItemButton::Press() { slot_lists::press(buttonValue); }

void ItemButton::SetLabel(const std::string& label) const {
    if (engine::Text* text = amountText.get()) text->setText(label);
}

engine::Button* ItemButton::button() const { return sceneObject().getComponent<engine::Button>(); }

}  // namespace tunefall
