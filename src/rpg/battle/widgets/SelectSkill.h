#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Text.h"

namespace tunefall {

// One skill button of the skill list: its skill and cost, set when the list
// opens; pressing it chooses the skill (or says "Not Enough SP!").
class SelectSkill : public engine::Component {
public:
    std::string skill;
    int skillCost = 0;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> costText;

    void Press();

    static void describe(engine::Schema<SelectSkill>& s) {
        s.field("skill", &SelectSkill::skill)
            .field("skillCost", &SelectSkill::skillCost)
            .field("nameText", &SelectSkill::nameText)
            .field("costText", &SelectSkill::costText)
            .method("Press", &SelectSkill::Press);
    }
};

}  // namespace tunefall
