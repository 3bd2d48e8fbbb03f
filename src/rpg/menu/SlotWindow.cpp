/*
 * Operates one list window with its detail panel and member choice, whichever bag it was built
 * over. Labelling compacts the bag and numbers the slots; after that, enabling slots and looking
 * up items both go by the same index through itemAt. Freezing switches slots off for a prompt or
 * choice, and refreshing brings back those that hold an item. Unassigned controls are skipped.
 */
#include "rpg/menu/SlotWindow.h"

#include "engine/ui/Button.h"
#include "rpg/GameManager.h"
#include "rpg/items/Item.h"
#include "rpg/menu/slots/ItemButton.h"
#include "rpg/menu/slots/ReadHilightedButton.h"

namespace tunefall {
namespace {

// Asks for visibility in the hierarchy, so a window inside a hidden menu counts as closed.
bool isShown(const engine::Ref<engine::SceneObject>& object) {
    const engine::SceneObject* found = object.get();
    return found && found->activeInHierarchy();
}

void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* found = object.get()) found->setActive(shown);
}

template <class Control>
void setInteractable(const engine::Ref<Control>& control, bool interactable) {
    if (Control* found = control.get()) found->setInteractable(interactable);
}

}  // namespace

bool SlotWindow::shown() const { return isShown(window); }
void SlotWindow::show(bool shownNow) const { setShown(window, shownNow); }
bool SlotWindow::choiceShown() const { return isShown(choice); }

void SlotWindow::showChoice(bool shownNow) const {
    setShown(choice, shownNow);
    if (shownNow) return;
    // The buttons' parents are hidden too, so the next opening starts with no members until
    // labelChoice shows those who have joined.
    for (const engine::Ref<engine::Button>& button : choiceButtons) {
        if (engine::Button* found = button.get()) {
            if (engine::SceneObject* parent = found->sceneObject().parent()) parent->setActive(false);
        }
    }
}

bool SlotWindow::useInteractable() const {
    const engine::Button* button = use.get();
    return button && button->interactable();
}

void SlotWindow::setUseAndDiscard(bool interactable) const {
    setInteractable(use, interactable);
    setInteractable(discard, interactable);
}

void SlotWindow::refreshSlots(const GameManager& manager, const engine::Navigation& navigation) const {
    // Works on a copy, so the caller's navigation settings keep their mode. Automatic mode lets
    // the engine find neighbours among the slots that can be pressed.
    engine::Navigation automatic = navigation;
    automatic.mode = engine::Navigation::Mode::Automatic;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        engine::Button* button = slots[i] ? slots[i]->button() : nullptr;
        if (!button) continue;
        const bool held = itemAt(manager, static_cast<int>(i)) != nullptr;
        button->setInteractable(held);
        if (held) button->setNavigation(automatic);
    }
}

// Only switches off: the excepted slot is not enabled, and a slot already disabled stays so. Pass
// -1 to spare none; refreshSlots is the way back.
void SlotWindow::freezeSlots(int except) const {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        engine::Button* button = slots[i] ? slots[i]->button() : nullptr;
        if (button && static_cast<int>(i) != except) button->setInteractable(false);
    }
}

void SlotWindow::labelSlots(const GameManager& manager) const {
    // Must precede the loop, as labels and indexes are taken from the compacted order. This
    // changes the bag the view refers to, so an index kept from before may point at another item.
    bag::compact(bag);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        ItemButton* slot = slots[i].get();
        if (!slot) continue;
        slot->buttonValue = static_cast<int>(i);
        // The highlight reader carries its own copy of the index, which has to match the button's
        // or the panel would describe a different slot from the one pressed.
        if (auto* reader = slot->sceneObject().getComponent<ReadHilightedButton>()) reader->buttonValue = slot->buttonValue;
        const Item* held = itemAt(manager, static_cast<int>(i));
        slot->SetLabel(held ? held->itemName : "");
    }
}

// Null covers an index outside the bag, an empty entry, and whatever the manager finds no details
// for, so callers need only one check.
const Item* SlotWindow::itemAt(const GameManager& manager, int slot) const {
    if (slot < 0 || slot >= static_cast<int>(bag.size())) return nullptr;
    const std::string& held = bag[static_cast<std::size_t>(slot)];
    return held.empty() ? nullptr : manager.GetItemDetails(held);
}

void SlotWindow::showDetails(const std::string& title, const std::string& about, const Item* shownItem) const {
    if (engine::Text* text = name.get()) text->setText(title);
    if (engine::Text* text = description.get()) text->setText(about);
    engine::Image* image = picture.get();
    if (!image) return;
    if (shownItem) image->setSprite(shownItem->itemSprite);
    // Without an item the picture is made transparent instead of being removed. Only alpha
    // changes, so the image's own tint survives for the next item.
    engine::Color tint = image->color();
    tint.a = shownItem ? 1.0f : 0.0f;
    image->setColor(tint);
}

void SlotWindow::labelChoice(const GameManager& manager) const {
    for (std::size_t j = 0; j < choiceNames.size(); ++j) {
        const CharacterStatus* member = manager.Member(static_cast<int>(j));
        if (engine::Text* label = choiceNames[j].get(); label && member) label->setText(member->characterName);
    }
    for (std::size_t j = 0; j < choiceButtons.size(); ++j) {
        engine::Button* button = choiceButtons[j].get();
        engine::SceneObject* parent = button ? button->sceneObject().parent() : nullptr;
        // The parent is switched, not the button, so whatever else sits under it appears and
        // disappears together with the member's button.
        if (parent) parent->setActive(manager.IsInParty(static_cast<int>(j)));
    }
}

}  // namespace tunefall
