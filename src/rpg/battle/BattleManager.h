#pragma once
// The persistent battle controller: made by the role-playing boot loader,
// it owns the battle layer (an interface canvas over the field: background,
// battlers on their places, status rows, command menus, prompt line, damage
// numbers) and runs the rules of Battle on it.
//
// A battle runs: BattleStart (set-up refused → the field comes back with a
// log line) → turns (a member through the command menu, an enemy through its
// routine, both tied to the turn serial) → EndBattleCo (victory: the reward
// screen; a retreat: the field again) or GameOverCo (defeat: markers cleared,
// the game-over scene).
//
// Music: the field music (the app-wide sound service) stops when a battle
// starts and the battle's music (the role-playing sound service) stops before
// the field music returns, so exactly one music plays at any time.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/graphics/Sprite.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "rpg/battle/Battle.h"
#include "rpg/battle/Rewards.h"
#include "rpg/battle/widgets/BattleCharacter.h"
#include "rpg/battle/widgets/BattleNotification.h"
#include "rpg/battle/widgets/BattleTargetButton.h"
#include "rpg/battle/widgets/SelectSkill.h"

namespace tunefall {

class Item;

class BattleManager : public engine::Component {
public:
    static inline engine::RunLocal<engine::Ref<BattleManager>> instance;

    bool battleRunning = false;
    engine::Ref<engine::Image> background;
    std::shared_ptr<const engine::Sprite> battleBG;
    engine::Ref<engine::SceneObject> battleScene;
    engine::Ref<BattleNotification> battlePrompts;
    engine::Ref<engine::SceneObject> targetCharacterMenu;
    engine::Ref<engine::SceneObject> battleMenu;
    engine::Ref<engine::SceneObject> targetEnemyMenu;
    engine::Ref<engine::SceneObject> skillMenu;
    engine::Ref<engine::SceneObject> itemMenu;
    std::vector<engine::Ref<engine::SceneObject>> CharacterSlot;
    std::vector<engine::Ref<engine::SceneObject>> currentTurnIndicator;
    engine::Ref<engine::SceneObject> enemyTurnIndicator;
    std::vector<engine::Ref<engine::Image>> portrait;
    engine::Ref<engine::Text> battleUseButtonText;
    engine::Ref<engine::Text> battleItemName;
    engine::Ref<engine::Text> battleItemDescription;
    engine::Ref<engine::Image> battleItemSprite;
    engine::Ref<engine::Button> useItemButton;
    int buttonValue = 0;
    std::vector<engine::Ref<engine::Text>> targetCharacterName;
    std::vector<engine::Ref<engine::Button>> targetCharacterButtons;
    std::vector<engine::Ref<engine::Text>> characterName, characterHP, characterSP, characterLevel;
    std::vector<engine::Ref<engine::Slider>> HPSlider, SPSlider;
    std::vector<engine::Ref<BattleTargetButton>> targetEnemyButtons;
    engine::Ref<engine::Button> attackButton, skillButton, itemButton, retreatButton;
    std::vector<engine::Ref<engine::SceneObject>> characterPositions, enemyPositions;
    std::vector<std::shared_ptr<const engine::Template>> characterPrefabs, enemyPrefabs;
    std::shared_ptr<const engine::Template> theDamageNumber;
    std::vector<BattleSkill> skillList;
    std::vector<engine::Ref<SelectSkill>> skillButtons;
    std::vector<engine::Ref<engine::Button>> itemButtons;
    std::vector<engine::Ref<engine::Text>> itemButtonLabels;
    std::string attackMoveName = "Attack";
    int retreatRate = 35;
    std::string gameOverScene = "GameOver";
    int battleMusicIntro = -1, battleMusic = -1, victoryMusicIntro = -1, victoryMusic = -1;
    BattleRewards rewards;
    bool noRetreat = false;

    // Begins a battle against the named enemies; false (and the field back)
    // when one is running or the set-up is refused.
    bool BattleStart(const std::vector<std::string>& enemies, bool noRetreat);
    void UpdateCharacterStatus();
    void UpdateBattle();
    void Retreat();

    void OpenTargetEnemyMenu(const std::string& moveName);
    void OpenAttackTargets() { OpenTargetEnemyMenu(attackMoveName); }
    void OpenSkillMenu();
    void ChooseSkill(const std::string& skill, int cost);
    void PlayerAttack(const std::string& moveName, int target);
    void ShowItems();
    void SelectBattleItem(int slot);
    void OpenItemCharChoice();
    void UseItem(int partyPosition);
    void CloseItemCharChoice();
    // The item list's slot buttons (see SlotLists.h): a highlight shows the
    // slot's item, a press also moves on to the use button.
    bool ItemMenuShown() const { return menuOpen(itemMenu); }
    void PressItemSlot(int slot);
    void HighlightItemSlot(int slot);
    // The cancel buttons: one step back out of the open sub-menu.
    void Cancel();
    void PlayButtonSound(int index);

    // For tests and the screens: the battle under way, if any.
    const Battle* battle() const { return battle_ ? &*battle_ : nullptr; }
    const Item* activeItem() const { return activeItem_; }

    static void describe(engine::Schema<BattleManager>& s);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void placeBattlers();
    void clearBattlers();
    void showBattlers();
    void setCommandsInteractable(bool interactable);
    void showMenu(const engine::Ref<engine::SceneObject>& menu, bool shown);
    bool menuOpen(const engine::Ref<engine::SceneObject>& menu) const;
    void focus(const engine::Ref<engine::Button>& button);
    void nextTurn(unsigned serial);
    void afterTurn();
    // The shown battler's object, or none.
    engine::SceneObject* battlerObject(int index) const;
    void showDamage(int battlerIndex, int amount);
    // A landed blow on the layer: the move's effect on the target, the
    // attacker's lunge, the target's flinch, the number.
    void showBlow(const Blow& blow);
    void animate(int battlerIndex, const char* trigger);
    void refreshItemButtons();
    void refuseStart();
    bool cancelPressed() const;
    // The cursor sound when the player moves the selection between the
    // layer's buttons (a focus set by the battle itself is not a move).
    void soundSelectionMoves();

    engine::Routine EnemyMoveCo(unsigned serial);
    engine::Routine DelayAttackCo(unsigned serial, std::string moveName, int target);
    engine::Routine DelayItemCo(unsigned serial, int target, int amount);
    engine::Routine waitForSound();
    engine::Routine EndBattleCo(bool retreated);
    engine::Routine GameOverCo();

    std::optional<Battle> battle_;
    std::vector<PartyMember> party_;
    std::vector<engine::Ref<BattleCharacter>> shown_;
    const Item* activeItem_ = nullptr;
    int itemSlot_ = -1;
    bool ending_ = false;
    engine::Ref<engine::SceneObject> lastSelected_;
};

}  // namespace tunefall
