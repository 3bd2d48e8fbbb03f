#pragma once
// The overworld's pause menu on the persistent role-playing screen, and the
// found-item message of chests and gifts shown over the map: after half a
// second (with the finder's sound) for two and a half seconds.
//
// The menu key ("RPGMenuPC", "RPGMenuJoy") and the on-screen menu button open
// it under one rule: never during a battle, a dialog, the shop, the inn, the
// save menu, a scripted scene or a fade. The main panel shows the party that
// has joined (name, level, HP, SP, EXP, "MAX" at the top level) and the gold,
// and leads to the item, equipment, skills and status windows, the load
// prompt (only with a save to load) and the quit prompt.
//
// The item and equipment windows list their bag slot by slot; pressing a
// held slot selects it, its use (or equip) button asks which member gets it,
// its discard button asks before one copy goes. Cancel steps back one level
// at a time (the back button closes a window with a selection at once).
//
// Keys and pad move a selection over the buttons; with touch controls on the
// windows clear it where a highlighted button under a finger only confuses.
#include <string>
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "rpg/menu/MenuRows.h"

namespace tunefall {

class Item;
class ItemButton;
class SelectSkill;
struct SlotWindow;

class GameMenu : public engine::Component {
public:
    static inline engine::RunLocal<engine::Ref<GameMenu>> instance;
    static constexpr int kNoSound = -1;
    static constexpr int kConsumedSound = 2;
    static constexpr int kRefusedSound = 3;
    static constexpr float kFoundItemDelay = 0.5f;
    static constexpr float kFoundItemShown = 2.5f;
    static constexpr const char* kNoSelection = "Select an item!";
    static constexpr const char* kNoItems = "No items!";
    static constexpr const char* kNoEquipment = "No equipment!";

    // Focus.
    engine::Ref<engine::Selectable> btn;

    // Main panel.
    engine::Ref<engine::SceneObject> menu;
    engine::Ref<engine::Button> item, equip, skills, status, load, close, quit;
    engine::Ref<engine::Text> goldText;
    std::vector<MemberRow> menuCharacterSlots;

    // Status window.
    engine::Ref<engine::SceneObject> statusWindow;
    std::vector<StatusRow> statusMenuCharacterSlots;

    // Skills window.
    engine::Ref<engine::SceneObject> skillsWindow;
    engine::Ref<engine::SceneObject> skillsMenu;
    std::vector<engine::Ref<SelectSkill>> skillButtons;
    std::vector<engine::Ref<engine::Button>> charSkillsButtons;
    engine::Ref<engine::Selectable> selectP1Skill;

    // Prompts.
    engine::Ref<engine::SceneObject> loadPrompt, quitPrompt;
    engine::Ref<engine::Selectable> no, quitNo;

    // Item and equipment windows.
    engine::Navigation itemNavigation;
    engine::Ref<engine::Image> itemSprite, equipItemSprite;
    bool itemSelected = false;
    engine::Ref<engine::SceneObject> discardPrompt;
    engine::Ref<engine::Text> discardItemText;
    engine::Ref<engine::SceneObject> itemWindow, equipWindow;
    std::vector<MemberRow> itemMenuCharacterSlots;
    std::vector<EquipRow> equipMenuCharacterSlots;
    std::vector<engine::Ref<ItemButton>> itemButtons, equipItemButtons;
    engine::Ref<engine::Text> itemName, itemDescription, useButtonText;
    engine::Ref<engine::Text> equipItemName, equipItemDescription, equipUseButtonText;
    engine::Ref<engine::SceneObject> itemCharChoiceMenu, equipCharChoiceMenu;
    std::vector<engine::Ref<engine::Text>> itemCharChoiceNames, equipCharChoiceNames;
    std::vector<engine::Ref<engine::Button>> itemCharChoiceButtons, equipCharChoiceButtons;
    int buttonValue = 0;
    engine::Ref<engine::Button> useItemButton, discardItemButton, useEquipItemButton, discardEquipItemButton;
    engine::Ref<engine::Selectable> itemMenuItem0, itemUse, equipMenuItem0, equipUse, selectP1, selectEquipP1,
        discardNo;

    std::string mainMenuScene;
    std::string loadGameScene;
    int openMenuButtonSound = kNoSound;
    int cancelButtonSound = kNoSound;
    engine::Ref<engine::SceneObject> gotItemMessage;
    engine::Ref<engine::Text> gotItemMessageText;

    bool IsOpen() const;
    // The menu of the live screen is showing.
    static bool MenuShowing();
    // Whether the menu may open now (the key and the on-screen button alike).
    static bool MayOpen();

    // Selects `btn` and tells its highlight reader, even when it was selected.
    void SelectFirstButton();
    void OpenGameMenu();
    void CloseMenu();
    void BackButton();
    void UpdateMainStats();
    void OpenStatus();
    void StatusChar();
    void OpenSkills();
    void ShowSkills(int memberIndex);
    void OpenLoadPrompt();
    void CloseLoadPrompt();
    void OpenQuitPrompt();
    void CloseQuitPrompt();
    void Load();
    void QuitGame();
    void PlayButtonSound(int index);
    void ShowFoundItem(const std::string& text, int collectSound = kNoSound);

    // The item and equipment windows.
    void OpenItemWindow();
    void OpenEquipWindow();
    void ShowItems();
    void ShowEquipItems();
    void EquipStatsChar();
    void SelectItem(const Item* chosen);
    void SelectEquipItem(const Item* chosen);
    void OpenItemCharChoice();
    void OpenEquipCharChoice();
    void CloseItemCharChoice();
    void CloseEquipCharChoice();
    void UseItem(int memberIndex);
    void CompleteUseItem();
    void DiscardPrompt();
    void CloseDiscardPrompt();
    void DiscardItem();
    const Item* activeItem() const { return activeItem_; }

    // The slot buttons of the two windows (see SlotLists.h).
    bool SlotWindowOpen() const;
    void PressSlot(int slot);
    void HighlightSlot(int slot);

    static void describe(engine::Schema<GameMenu>& s);

protected:
    void onCreate() override { instance = this; }
    void onUpdate() override;

private:
    void open();
    void cancelCascade(bool backButton);
    void setMainButtonsInteractable(bool interactable);
    void focusItemButton();
    void closeWindow(const engine::Ref<engine::SceneObject>& window);
    void backToList(SlotWindow& window);
    void openSlotWindow(SlotWindow& window);
    void openCharChoice(SlotWindow& window);
    void selectInPanel(SlotWindow& window, const Item* chosen);
    void showEmptySlot(SlotWindow& window);
    void closeDiscardPromptOver(SlotWindow& window);
    void dropSelectionUnlessHeld();
    void reopenOpenWindow();
    SlotWindow itemView();
    SlotWindow equipView();
    SlotWindow* openView(SlotWindow& items, SlotWindow& equipment) const;
    engine::Routine foundItemRoutine(int collectSound);

    const Item* activeItem_ = nullptr;
    bool touchControlsHidden_ = false;  // by the menu, to be shown again on close
    engine::RoutineHandle foundItem_;
};

}  // namespace tunefall
