/*
 * Passes the button's stored move and target index to the battle manager's PlayerAttack; without a
 * manager a press does nothing.
 */
#include "rpg/battle/widgets/BattleTargetButton.h"

#include "engine/object/ComponentType.h"
#include "rpg/battle/BattleManager.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<BattleTargetButton>();

}  // namespace

void BattleTargetButton::Press() {
    if (BattleManager* battle = BattleManager::instance->get()) battle->PlayerAttack(moveName, activeBattlerTarget);
}

}  // namespace tunefall
