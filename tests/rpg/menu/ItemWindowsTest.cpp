// The game menu's item and equipment windows on the packaged screen, with
// keys and pad as the controls unless a test turns touch controls on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "overworld/walker/ControlManager.h"
#include "rpg/items/ItemBag.h"
#include "rpg/menu/GameMenu.h"
#include "rpg/menu/slots/ItemButton.h"
#include "support/StoryFixture.h"

using namespace engine;
using namespace tunefall;

namespace {

const std::string kPotion = "Thuốc Hồi Máu";
const std::string kEther = "Nước Tinh Thần";
const std::string kFeather = "Lông Phượng";
const std::string kStaff = "Gậy Tre";
const std::string kSword = "Kiếm Đồng";
const std::string kTunic = "Áo Vải";
const std::string kArmour = "Giáp Mây";

struct ItemWindowsTest : test::StoryFixture {
    // Every test here starts with the main panel open. The check is an EXPECT because an ASSERT
    // contains a return statement that a constructor does not accept.
    ItemWindowsTest() {
        world.tap(KeyCode::M);
        EXPECT_TRUE(menu().IsOpen());
    }
    GameMenu& menu() { return *GameMenu::instance->get(); }
    CharacterStatus& zuvo() { return *party().Member(0); }
    static SceneObject* selected() { return EventSystem::current()->currentSelectedObject(); }
    static std::string text(const Ref<Text>& label) { return label->text(); }
    static bool interactable(const Ref<Button>& button) { return button->interactable(); }
    static std::vector<std::string> labels(const std::vector<Ref<ItemButton>>& slots) {
        std::vector<std::string> shown;
        for (const Ref<ItemButton>& slot : slots) shown.push_back(slot->amountText->text());
        return shown;
    }
    // The list is padded with empty names, or cut, to the bag's present length, so the number of
    // slots never changes. Two names in a bag of twelve leave ten empty slots behind them.
    void fillItems(std::vector<std::string> names) {
        names.resize(party().itemsHeld.size());
        party().itemsHeld = names;
    }
    void fillEquipment(std::vector<std::string> names) {
        names.resize(party().equipItemsHeld.size());
        party().equipItemsHeld = names;
    }
    // Presses the item slot, asks for the member choice and gives it to `member`.
    void useItemSlotOn(int slot, int member) {
        // The press picks the active item that the next two calls work on, so the order matters.
        // On an empty slot the press picks nothing and the later calls must cope with that.
        menu().itemButtons[static_cast<std::size_t>(slot)]->Press();
        menu().OpenItemCharChoice();
        menu().UseItem(member);
    }
};

TEST_F(ItemWindowsTest, TheItemWindowListsTheCompactedBagAndFillsTheDetailsOfTheFirstSlot) {
    // The gaps in front of and between the names must go while the order and the duplicates stay:
    // the three names at indices 1, 3 and 4 are shown on buttons 0, 1 and 2.
    fillItems({"", kPotion, "", kEther, kPotion});
    menu().OpenItemWindow();
    EXPECT_TRUE(party().itemMenu);
    EXPECT_FALSE(party().MayMove());
    std::vector<std::string> expected = {kPotion, kEther, kPotion};
    // Padding with empty strings makes the comparison cover every button, so a stray label after
    // the third one would fail too.
    expected.resize(menu().itemButtons.size());
    EXPECT_EQ(labels(menu().itemButtons), expected);
    EXPECT_TRUE(menu().itemButtons[2]->button()->interactable());
    EXPECT_FALSE(menu().itemButtons[3]->button()->interactable()) << "an empty slot takes no press";
    EXPECT_EQ(selected(), &menu().itemButtons[0]->sceneObject());
    EXPECT_EQ(text(menu().itemName), kPotion);
    EXPECT_EQ(text(menu().itemDescription), "Hồi 50 HP cho một thành viên.");
    EXPECT_EQ(menu().itemSprite->color().a, 1.0f);
    EXPECT_FALSE(interactable(menu().useItemButton)) << "use waits for a press with keys";
    EXPECT_FALSE(interactable(menu().item)) << "the main panel rests under the window";
    EXPECT_TRUE(menu().itemMenuCharacterSlots[0].slot->activeSelf());
    EXPECT_EQ(text(menu().itemMenuCharacterSlots[0].hpText), "100 / 100");
    EXPECT_FALSE(menu().itemMenuCharacterSlots[1].slot->activeSelf()) << "Linh has not joined";
}

TEST_F(ItemWindowsTest, ANameTheCatalogueLacksIsNoItem) {
    // The unknown name keeps its place in the list: button 0 is blank and cannot be pressed, and
    // the potion stays on button 1 instead of moving up.
    fillItems({"Bình Ma Thuật", kPotion});
    menu().OpenItemWindow();
    EXPECT_EQ(labels(menu().itemButtons)[0], "");
    EXPECT_FALSE(menu().itemButtons[0]->button()->interactable());
    EXPECT_EQ(text(menu().itemName), "Select an item!");
    // Press is called directly here, past the button's interactable state, so the slot itself must
    // refuse an item without details.
    menu().itemButtons[0]->Press();
    EXPECT_EQ(menu().activeItem(), nullptr);
    EXPECT_TRUE(menu().itemButtons[1]->button()->interactable());
}

TEST_F(ItemWindowsTest, HighlightReadersFillTheDetailPanelOfTheOpenWindow) {
    fillItems({kPotion, kEther});
    fillEquipment({kSword});
    menu().OpenItemWindow();
    world.tap(KeyCode::RightArrow);
    EXPECT_EQ(selected(), &menu().itemButtons[1]->sceneObject());
    EXPECT_EQ(text(menu().itemName), kEther);
    EXPECT_EQ(menu().activeItem()->itemName, kEther);
    // Slot 5 lies past the two items. The call must clear the name, the description, the sprite
    // and the active item that slot 1 had just filled, or the ether could still be used.
    menu().HighlightSlot(5);
    EXPECT_EQ(text(menu().itemName), "Select an item!");
    EXPECT_EQ(text(menu().itemDescription), "No items!");
    EXPECT_EQ(menu().itemSprite->color().a, 0.0f);
    EXPECT_EQ(menu().activeItem(), nullptr);
    menu().BackButton();
    menu().OpenEquipWindow();
    EXPECT_EQ(text(menu().equipItemName), kSword);
    EXPECT_EQ(text(menu().equipUseButtonText), "Equip");
    // The same call as in the item window now fills the equipment panel, because the target
    // depends on which window is open. Slot 3 is empty, as the bag holds just the sword.
    menu().HighlightSlot(3);
    EXPECT_EQ(text(menu().equipItemName), "Select an item!");
    EXPECT_EQ(text(menu().equipItemDescription), "No equipment!");
}

// One potion use on the first member: consumed tells whether the potion leaves the bag, and with
// it whether the choice of members closes.
struct PotionCase {
    const char* name;
    int hpBefore;
    int hpAfter;
    bool consumed;
};

class PotionOnAMember : public ItemWindowsTest, public ::testing::WithParamInterface<PotionCase> {};

TEST_P(PotionOnAMember, HealsUpToTheMaximumOrIsRefusedWithTheChoiceLeftOpen) {
    fillItems({kPotion, kEther});
    zuvo().currentHP = GetParam().hpBefore;
    menu().OpenItemWindow();
    useItemSlotOn(0, 0);
    EXPECT_EQ(zuvo().currentHP, GetParam().hpAfter);
    EXPECT_EQ(bag::holds(party().itemsHeld, kPotion), !GetParam().consumed);
    // Both outcomes are covered by one comparison: a potion that was used closes the choice, and
    // one that was refused leaves it open so another member can be picked.
    EXPECT_EQ(menu().itemCharChoiceMenu->activeSelf(), !GetParam().consumed) << "a refusal keeps the choice";
    if (GetParam().consumed) {
        EXPECT_EQ(text(menu().itemMenuCharacterSlots[0].hpText), std::to_string(GetParam().hpAfter) + " / 100");
        EXPECT_EQ(selected(), &menu().itemButtons[0]->sceneObject()) << "back to the first slot";
        EXPECT_FALSE(party().itemCharChoiceMenu);
    }
}

// A potion restores 50 HP up to the maximum of 100: 30 becomes 80, and 80 becomes 100 instead of
// 130. A full member and one at 0 HP are both refused, so a potion does not revive.
INSTANTIATE_TEST_SUITE_P(Cases, PotionOnAMember,
                         ::testing::Values(PotionCase{"Wounded", 30, 80, true}, PotionCase{"NearlyFull", 80, 100, true},
                                           PotionCase{"Full", 100, 100, false},
                                           PotionCase{"KnockedOut", 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemWindowsTest, TheLastCopyClearsTheSelectionAndASecondPressOnTheEmptySlotDoesNothing) {
    fillItems({kPotion});
    // Starting from 10 HP leaves room for a second potion after the first has brought it to 60.
    // The unchanged 60 at the end therefore comes from the empty slot and not from a refusal at
    // full health.
    zuvo().currentHP = 10;
    menu().OpenItemWindow();
    useItemSlotOn(0, 0);
    EXPECT_EQ(zuvo().currentHP, 60);
    EXPECT_EQ(menu().activeItem(), nullptr);
    EXPECT_EQ(text(menu().itemName), "Select an item!");
    EXPECT_FALSE(menu().itemButtons[0]->button()->interactable());
    useItemSlotOn(0, 0);
    EXPECT_EQ(zuvo().currentHP, 60) << "nothing selected, nothing used";
    EXPECT_FALSE(menu().itemCharChoiceMenu->activeSelf());
}

TEST_F(ItemWindowsTest, EquippingOverAWornPieceWithAFullBagLosesNothing) {
    // All eight slots are taken, so the worn staff has no free place until the sword has left the
    // bag. The count must be 8 before and after: one piece out, one piece in.
    fillEquipment({kSword, kTunic, kArmour, kTunic, kArmour, kTunic, kArmour, kTunic});
    ASSERT_EQ(zuvo().equippedOffenseItem, kStaff);
    menu().OpenEquipWindow();
    EXPECT_EQ(text(menu().equipMenuCharacterSlots[0].equipWpnEqpd), kStaff);
    menu().equipItemButtons[0]->Press();
    EXPECT_EQ(selected(), &menu().useEquipItemButton->sceneObject());
    menu().OpenEquipCharChoice();
    EXPECT_EQ(text(menu().equipCharChoiceNames[0]), "Zuvo");
    menu().UseItem(0);
    EXPECT_EQ(zuvo().equippedOffenseItem, kSword);
    EXPECT_EQ(zuvo().offenseStrength, 7);
    EXPECT_EQ(bag::countHeld(party().equipItemsHeld), 8);
    EXPECT_TRUE(bag::holds(party().equipItemsHeld, kStaff)) << "the worn staff came back";
    // The row in the window must be refreshed by the swap itself, as nothing reopens the window
    // between UseItem and these checks.
    EXPECT_EQ(text(menu().equipMenuCharacterSlots[0].equipWpnEqpd), kSword);
    EXPECT_EQ(text(menu().equipMenuCharacterSlots[0].equipWpnPwr), "7");
    EXPECT_FALSE(menu().equipCharChoiceMenu->activeSelf());
}

TEST_F(ItemWindowsTest, DiscardTakesOneCopyAfterYesAndNoneAfterNo) {
    // Two potions are held so that removing one copy can be told from removing every item of that
    // name.
    fillItems({kFeather, kPotion, kPotion});
    menu().OpenItemWindow();
    menu().itemButtons[1]->Press();
    menu().DiscardPrompt();
    EXPECT_TRUE(menu().discardPrompt->activeSelf());
    EXPECT_EQ(text(menu().discardItemText), "1x " + kPotion);
    EXPECT_EQ(selected(), &menu().discardNo->sceneObject());
    menu().CloseDiscardPrompt();
    EXPECT_FALSE(menu().discardPrompt->activeSelf());
    EXPECT_EQ(bag::countHeld(party().itemsHeld), 3);

    // The slot is pressed again after the answer no, before the prompt is asked for a second time.
    menu().itemButtons[1]->Press();
    menu().DiscardPrompt();
    menu().DiscardItem();
    EXPECT_EQ(bag::countHeld(party().itemsHeld), 2);
    EXPECT_TRUE(bag::holds(party().itemsHeld, kPotion));
    // The same index works again because the remaining potion is in slot 1 after the first
    // discard: feather, potion, potion has become feather, potion.
    menu().itemButtons[1]->Press();
    menu().DiscardPrompt();
    menu().DiscardItem();
    EXPECT_FALSE(bag::holds(party().itemsHeld, kPotion));
    EXPECT_EQ(menu().activeItem()->itemName, kFeather) << "the first slot's item is shown again";
    EXPECT_TRUE(menu().itemWindow->activeSelf());
}

TEST_F(ItemWindowsTest, CancelStepsBackFromTheSelectionToTheListToTheMainPanelToTheField) {
    fillItems({kPotion});
    menu().OpenItemWindow();
    menu().itemButtons[0]->Press();
    menu().OpenItemCharChoice();
    EXPECT_TRUE(party().itemCharChoiceMenu);
    // The first cancel closes the choice and also ends the selection, which is why the use button
    // is off again. The slot must be pressed anew before the next cancel can show the step from a
    // selection back to the list.
    world.tap(KeyCode::Escape);
    EXPECT_FALSE(menu().itemCharChoiceMenu->activeSelf());
    EXPECT_TRUE(menu().itemWindow->activeSelf());
    EXPECT_FALSE(interactable(menu().useItemButton));
    menu().itemButtons[0]->Press();
    world.tap(KeyCode::Escape);
    EXPECT_TRUE(menu().itemWindow->activeSelf()) << "a selection steps back to the list";
    // With nothing selected the same key now closes the window, clears the party's itemMenu flag
    // and puts the highlight back on the main panel's item button. One more cancel closes the
    // whole menu.
    world.tap(KeyCode::Escape);
    EXPECT_FALSE(menu().itemWindow->activeSelf());
    EXPECT_FALSE(party().itemMenu);
    EXPECT_EQ(selected(), &menu().item->sceneObject());
    EXPECT_TRUE(interactable(menu().item));
    world.tap(KeyCode::Escape);
    EXPECT_FALSE(menu().IsOpen());
}

TEST_F(ItemWindowsTest, TheBackButtonClosesAWindowWithASelectionAtOnce) {
    fillItems({kPotion});
    menu().OpenItemWindow();
    menu().itemButtons[0]->Press();
    // Unlike the cancel key, which first drops the selection, this call leaves the window in one
    // step, while the menu itself stays open.
    menu().BackButton();
    EXPECT_FALSE(menu().itemWindow->activeSelf());
    EXPECT_TRUE(menu().IsOpen());
}

TEST_F(ItemWindowsTest, WithTouchControlsNothingIsHighlightedButTheWindowsFirstSlot) {
    // The fixture has already opened the menu with keys. It is closed and opened again so that the
    // opening itself runs with touch controls on.
    menu().CloseMenu();
    ControlManager::instance->get()->mobile = true;
    fillItems({kPotion, kEther});
    menu().OpenGameMenu();
    EXPECT_EQ(selected(), nullptr) << "no highlighted button under a finger";
    menu().OpenItemWindow();
    EXPECT_EQ(selected(), &menu().itemButtons[0]->sceneObject()) << "the list shows its first slot";
    // With touch the use button can be pressed as soon as the list opens, whereas with keys it
    // waits until a slot has been pressed.
    EXPECT_TRUE(interactable(menu().useItemButton));
    menu().itemButtons[1]->Press();
    EXPECT_EQ(selected(), &menu().itemButtons[0]->sceneObject()) << "a tap moves no selection";
    EXPECT_TRUE(menu().itemButtons[0]->button()->interactable()) << "other slots stay tappable";
    // The highlight and the active item part ways under touch: slot 0 stays selected while the
    // tapped ether in slot 1 is the item that would be used.
    EXPECT_EQ(menu().activeItem()->itemName, kEther);
    menu().OpenItemCharChoice();
    EXPECT_EQ(selected(), nullptr);
}

}  // namespace
