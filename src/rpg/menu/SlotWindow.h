#pragma once
// The game menu's item and equipment windows work alike over different
// parts and bags: a window is this view of the menu's fields for one of
// them (the menu builds it on demand; it owns nothing).
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "rpg/items/ItemBag.h"

namespace tunefall {

class Item;
class ItemButton;
class GameManager;

struct SlotWindow {
    engine::Ref<engine::SceneObject>& window;
    std::vector<engine::Ref<ItemButton>>& slots;
    bag::Slots& bag;
    engine::Ref<engine::Text>& name;
    engine::Ref<engine::Text>& description;
    engine::Ref<engine::Text>& useText;
    engine::Ref<engine::Image>& picture;
    engine::Ref<engine::Button>& use;
    engine::Ref<engine::Button>& discard;
    engine::Ref<engine::SceneObject>& choice;
    std::vector<engine::Ref<engine::Text>>& choiceNames;
    std::vector<engine::Ref<engine::Button>>& choiceButtons;
    engine::Ref<engine::Selectable>& firstSlot;
    engine::Ref<engine::Selectable>& useFocus;
    engine::Ref<engine::Selectable>& firstMember;
    bool* openFlag;  // the party manager's flag of this window
    const char* emptyDescription;

    bool shown() const;
    void show(bool shown) const;
    bool choiceShown() const;
    void showChoice(bool shown) const;
    bool useInteractable() const;
    void setUseAndDiscard(bool interactable) const;
    // Every slot interactable, then held slots get `navigation` and empty
    // ones (and names the catalogue lacks, which are no item) stop taking
    // presses.
    void refreshSlots(const GameManager& manager, const engine::Navigation& navigation) const;
    // Every slot but `except` (-1: all of them) stops taking presses.
    void freezeSlots(int except) const;
    // Compacts the bag and labels each slot with its item's name.
    void labelSlots(const GameManager& manager) const;
    // The catalogue's entry for the item in `slot`, or none.
    const Item* itemAt(const GameManager& manager, int slot) const;
    // Name, description, picture (opaque with one, clear without).
    void showDetails(const std::string& title, const std::string& about, const Item* shownItem) const;
    // The choice's labels: every member's name, the buttons of those who joined.
    void labelChoice(const GameManager& manager) const;
};

}  // namespace tunefall
