#pragma once
// One enemy-target button: the move and the battler it aims at, set when the
// target menu opens; pressing it attacks.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Text.h"

namespace tunefall {

class BattleTargetButton : public engine::Component {
public:
    std::string moveName;
    int activeBattlerTarget = -1;
    engine::Ref<engine::Text> targetName;

    void Press();

    static void describe(engine::Schema<BattleTargetButton>& s) {
        s.field("moveName", &BattleTargetButton::moveName)
            .field("activeBattlerTarget", &BattleTargetButton::activeBattlerTarget)
            .field("targetName", &BattleTargetButton::targetName)
            .method("Press", &BattleTargetButton::Press);
    }
};

}  // namespace tunefall
