// The member's commands on the battle layer: attack and skill with their
// target choice, battle items with the member choice, and cancelling one
// step back. Each only acts while the rules accept a command for this turn.
#include "core/RolePlayingSounds.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "rpg/GameManager.h"
#include "rpg/battle/BattleDice.h"
#include "rpg/battle/BattleManager.h"
#include "rpg/battle/FieldMusic.h"
#include "rpg/battle/RefList.h"
#include "rpg/battle/widgets/BattleCharacter.h"
#include "rpg/battle/widgets/BattleNotification.h"
#include "rpg/battle/widgets/BattleTargetButton.h"
#include "rpg/battle/widgets/DamageNumber.h"
#include "rpg/battle/widgets/SelectSkill.h"
#include "rpg/items/Item.h"
#include "rpg/menu/MenuFocus.h"
#include "rpg/party/CharacterStatus.h"

namespace tunefall {
namespace {

using namespace engine;

// Costs are looked up by skill name and the last match wins, the same rule as skillPower: with two
// entries of one name costing 3 and 5, the answer is 5. A name that is not in the list costs 0.
int costOf(const std::vector<BattleSkill>& skillList, const std::string& name) {
    int cost = 0;
    for (const BattleSkill& skill : skillList) {
        if (skill.skillName == name) cost = skill.skillCost;
    }
    return cost;
}

}  // namespace

// Button i takes skill i of the battler whose turn it is, and surplus buttons are hidden: with two
// skills and four buttons, buttons 0 and 1 show. Cancel calls this too, to return from the target
// choice to the skill list.
void BattleManager::OpenSkillMenu() {
    if (!battle_ || !battle_->acceptsCommand()) return;
    showMenu(battleMenu, false);
    showMenu(skillMenu, true);
    const std::vector<std::string>& skills = battle_->current().skills;
    for (std::size_t i = 0; i < skillButtons.size(); ++i) {
        SelectSkill* button = skillButtons[i].get();
        if (!button) continue;
        button->sceneObject().setActive(i < skills.size());
        // Past the last skill there is nothing to read; going on would index skills out of range.
        if (i >= skills.size()) continue;
        button->skill = skills[i];
        button->skillCost = costOf(skillList, skills[i]);
        if (Text* name = button->nameText.get()) name->setText(skills[i]);
        if (Text* cost = button->costText.get()) cost->setText(std::to_string(button->skillCost));
        // OpenTargetEnemyMenu disables the buttons of the skills not chosen, so they have to be
        // enabled again each time the list opens.
        if (auto* control = button->sceneObject().getComponent<Button>()) control->setInteractable(true);
    }
}

// The cost is reserved before a target is picked, so the target menu opens only for a skill the
// member can pay for. Cancel gives the reservation back.
void BattleManager::ChooseSkill(const std::string& skill, int cost) {
    if (!battle_) return;
    switch (battle_->chooseSkill(cost)) {
        case SkillChoice::NotEnoughSP:
            showMenu(skillMenu, false);
            if (BattleNotification* prompt = battlePrompts.get()) prompt->Show("Not Enough SP!");
            focus(attackButton);
            break;
        case SkillChoice::Reserved:
            OpenTargetEnemyMenu(skill);
            // Redrawn here so that the member's row follows the reservation at once, not at the
            // end of the turn.
            UpdateCharacterStatus();
            break;
        case SkillChoice::Refused:
            break;
    }
}

// Serves both the plain attack and a skill. The skill menu tells them apart: closed means a plain
// attack, and then the other three commands are disabled while the target is chosen.
void BattleManager::OpenTargetEnemyMenu(const std::string& moveName) {
    if (!battle_ || !battle_->acceptsCommand()) return;
    if (!menuOpen(skillMenu)) {
        for (const auto* command : {&skillButton, &itemButton, &retreatButton}) {
            if (Button* button = command->get()) button->setInteractable(false);
        }
    }
    // The chosen skill keeps its state and the others are disabled, so the move cannot be swapped
    // while its target is being picked.
    for (const auto& entry : skillButtons) {
        SelectSkill* button = entry.get();
        Button* control = button ? button->sceneObject().getComponent<Button>() : nullptr;
        if (control && button->skill != moveName) control->setInteractable(false);
    }
    showMenu(targetEnemyMenu, true);
    // The list includes knocked-out enemies, so a button keeps its enemy and its number through
    // the battle. With two members and three enemies the indices are 2, 3 and 4; if battler 3 is
    // down, buttons 0 and 2 show, numbered 1 and 3, and aim at battlers 2 and 4.
    const std::vector<int> enemies = battle_->enemyIndices();
    for (std::size_t i = 0; i < targetEnemyButtons.size(); ++i) {
        BattleTargetButton* button = targetEnemyButtons[i].get();
        if (!button) continue;
        const bool shown = i < enemies.size() && battle_->battlers()[static_cast<std::size_t>(enemies[i])].alive();
        button->sceneObject().setActive(shown);
        if (!shown) continue;
        button->moveName = moveName;
        button->activeBattlerTarget = enemies[i];
        const std::string& name = battle_->battlers()[static_cast<std::size_t>(enemies[i])].characterName;
        if (Text* label = button->targetName.get()) label->setText(name + " " + std::to_string(i + 1));
    }
    // The first enemy may be down and its button hidden, so the focus goes to the first button
    // that is showing.
    for (const auto& entry : targetEnemyButtons) {
        if (entry && entry->sceneObject().activeSelf()) {
            focus(Ref<Button>(entry->sceneObject().getComponent<Button>()));
            break;
        }
    }
}

// Committing comes first and decides everything: a second press, or a target the rules reject,
// gets no serial and leaves the menus and routines untouched.
void BattleManager::PlayerAttack(const std::string& moveName, int target) {
    if (!battle_) return;
    const std::optional<unsigned> serial = battle_->commitAttack(target);
    if (!serial) return;
    showMenu(targetEnemyMenu, false);
    showMenu(skillMenu, false);
    showMenu(battleMenu, false);
    setCommandsInteractable(false);
    startRoutine(DelayAttackCo(*serial, moveName, target));
}

// The move name is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the first wait.
Routine BattleManager::DelayAttackCo(unsigned serial, std::string moveName, int target) {
    co_await wait::seconds(0.5);
    showMenu(targetEnemyMenu, false);
    // An end routine may have reset the battle during the wait.
    if (!battle_) co_return;
    const float factor = battleDice().between(kDamageFactorLow, kDamageFactorHigh);
    if (const std::optional<Blow> blow =
            battle_->strike(serial, moveName, target, skillPower(skillList, moveName), factor)) {
        showBlow(*blow);
    }
    UpdateCharacterStatus();
    // Leaves the blow on view before the turn passes. Nothing needs checking afterwards, since
    // nextTurn tests both the battle and the serial.
    co_await wait::seconds(1);
    showMenu(battleMenu, false);
    nextTurn(serial);
}

void BattleManager::ShowItems() {
    if (!battle_ || !battle_->acceptsCommand()) return;
    // Compacting comes before the buttons are filled, because they and SelectBattleItem read
    // itemsHeld by position.
    if (GameManager* manager = GameManager::instance->get()) bag::compact(manager->itemsHeld);
    showMenu(itemMenu, true);
    setCommandsInteractable(false);
    refreshItemButtons();
    // The slot picked last is selected again; a negative slot, meaning none so far, becomes 0.
    SelectBattleItem(itemSlot_ < 0 ? 0 : itemSlot_);
    if (!itemButtons.empty()) menu_focus::select(itemButtons.front().get());
}

// A button whose position yields no item details gets an empty label and cannot be pressed.
void BattleManager::refreshItemButtons() {
    const GameManager* manager = GameManager::instance->get();
    for (std::size_t i = 0; i < itemButtons.size(); ++i) {
        const std::string name = manager && i < manager->itemsHeld.size() ? manager->itemsHeld[i] : std::string();
        const Item* item = manager ? manager->GetItemDetails(name) : nullptr;
        if (Button* button = itemButtons[i].get()) button->setInteractable(item != nullptr);
        if (Text* label = refAt(itemButtonLabels, i)) label->setText(item ? item->itemName : "");
    }
}

// The slot is remembered even when it lies outside the bag, but activeItem_ is then null. The
// later steps of using an item test that pointer, so it must be set here on both paths.
void BattleManager::SelectBattleItem(int slot) {
    const GameManager* manager = GameManager::instance->get();
    itemSlot_ = slot;
    const bool inBag = manager && slot >= 0 && slot < static_cast<int>(manager->itemsHeld.size());
    activeItem_ = inBag ? manager->GetItemDetails(manager->itemsHeld[static_cast<std::size_t>(slot)]) : nullptr;
    if (Text* name = battleItemName.get()) name->setText(activeItem_ ? activeItem_->itemName : "No items!");
    if (Text* about = battleItemDescription.get()) about->setText(activeItem_ ? activeItem_->description : "");
    if (Text* use = battleUseButtonText.get())
        use->setText(activeItem_ && activeItem_->isEquipment() ? "Equip" : "Use");
}

void BattleManager::OpenItemCharChoice() {
    if (!activeItem_ || !battle_ || !battle_->acceptsCommand()) return;
    showMenu(targetCharacterMenu, true);
    // Button j stands for party position j, and inactive members hide their button rather than
    // closing the gap: with positions 0 and 2 active, buttons 0 and 2 show.
    for (std::size_t j = 0; j < targetCharacterButtons.size(); ++j) {
        const bool member = j < party_.size() && party_[j].active && party_[j].status;
        if (Button* button = targetCharacterButtons[j].get()) button->sceneObject().setActive(member);
        if (Text* label = refAt(targetCharacterName, j); label && member)
            label->setText(party_[j].status->characterName);
    }
}

void BattleManager::UseItem(int partyPosition) {
    GameManager* manager = GameManager::instance->get();
    if (!battle_ || !manager || !activeItem_) return;
    // A party position is not a battler index, so the battler is found through its partyIndex. The
    // target stays -1 when no battler has that position.
    int target = -1;
    for (std::size_t i = 0; i < battle_->battlers().size(); ++i) {
        if (battle_->battlers()[i].partyIndex == partyPosition) target = static_cast<int>(i);
    }
    PartyBags bags = manager->Bags();
    // Kept apart from activeItem_, which may be cleared below while the item's amount is still
    // needed for the routine.
    const Item* used = activeItem_;
    const std::optional<unsigned> serial = battle_->useItem(*used, target, bags);
    if (!serial) {
        playSoundEffect(rpg_sound::kCancel);  // refused: the member choice stays open
        return;
    }
    playSoundEffect(rpg_sound::kHeal);
    // When the last one is used up the selection is dropped, so it cannot be used again without
    // choosing an item anew.
    if (!bags.has(used->itemName)) activeItem_ = nullptr;
    showMenu(targetCharacterMenu, false);
    showMenu(itemMenu, false);
    showMenu(battleMenu, false);
    showBattlers();
    UpdateCharacterStatus();
    startRoutine(DelayItemCo(*serial, target, used->amountToChange));
}

// The item has already taken effect in UseItem; what remains is to show the amount and end the
// turn. If the battlers were cleared meanwhile, showDamage finds no object and shows nothing.
Routine BattleManager::DelayItemCo(unsigned serial, int target, int amount) {
    co_await wait::seconds(1);
    showDamage(target, amount);
    nextTurn(serial);
}

void BattleManager::CloseItemCharChoice() { showMenu(targetCharacterMenu, false); }

// The member choice needs no test of its own, since it opens over the item menu, which stays open
// beneath it.
bool BattleManager::cancelPressed() const {
    if (!menuOpen(itemMenu) && !menuOpen(targetEnemyMenu) && !menuOpen(skillMenu)) return false;
    return Input::getButtonDown("RPGCanclePC") || Input::getButtonDown("RPGCancleJoy") ||
           Input::getButtonDown("RPGCancleTouch");
}

// Goes back one step: from the member choice to the items, from a skill's target to the skill
// list, and from anything else to the command menu. A committed turn can no longer be cancelled.
void BattleManager::Cancel() {
    if (!battle_ || !battle_->acceptsCommand()) return;
    playSoundEffect(rpg_sound::kCancel);
    if (menuOpen(targetCharacterMenu)) {
        showMenu(targetCharacterMenu, false);
        ShowItems();
        return;
    }
    showMenu(itemMenu, false);
    setCommandsInteractable(true);
    // The reserved cost goes back before the rows are redrawn and before the skill list reopens,
    // so both work from the restored SP.
    battle_->cancelChoice();
    UpdateCharacterStatus();
    if (menuOpen(targetEnemyMenu)) {
        showMenu(targetEnemyMenu, false);
        // An open skill menu beneath the target menu means the target was for a skill, so the list
        // is rebuilt; a plain attack falls through to the command menu.
        if (menuOpen(skillMenu)) {
            OpenSkillMenu();
            return;
        }
    }
    showMenu(skillMenu, false);
    showMenu(battleMenu, true);
    focus(attackButton);
}

}  // namespace tunefall
