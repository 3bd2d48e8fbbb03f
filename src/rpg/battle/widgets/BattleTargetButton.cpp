#include "rpg/battle/widgets/BattleTargetButton.h"

#include "engine/object/ComponentType.h"
#include "rpg/battle/BattleManager.h"

namespace tunefall {
namespace {

const bool targetRegistered = engine::ComponentType::registerType<BattleTargetButton>();
const bool skillRegistered = engine::ComponentType::registerType<SelectSkill>();

}  // namespace

void BattleTargetButton::Press() {
    if (BattleManager* battle = BattleManager::instance->get()) battle->PlayerAttack(moveName, activeBattlerTarget);
}

void SelectSkill::Press() {
    if (BattleManager* battle = BattleManager::instance->get()) battle->ChooseSkill(skill, skillCost);
}

}  // namespace tunefall
