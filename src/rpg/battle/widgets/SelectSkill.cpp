/*
 * Hands the button's skill and its cost to the battle manager's ChooseSkill; without a manager a
 * press does nothing.
 */
#include "rpg/battle/widgets/SelectSkill.h"

#include "engine/object/ComponentType.h"
#include "rpg/battle/BattleManager.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<SelectSkill>();

}  // namespace

void SelectSkill::Press() {
    if (BattleManager* battle = BattleManager::instance->get()) battle->ChooseSkill(skill, skillCost);
}

}  // namespace tunefall
