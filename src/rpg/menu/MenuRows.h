#pragma once
// A row of the game menu's party overview: one party position, filled from
// its member. A row whose member has not joined is hidden.
#include <string>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace tunefall {

class CharacterStatus;

// Name, HP, SP, level and EXP of one member, with bars and portrait.
struct MemberRow {
    engine::Ref<engine::SceneObject> slot;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> spText;
    engine::Ref<engine::Text> lvlText;
    engine::Ref<engine::Text> expText;
    engine::Ref<engine::Slider> HPSlider;
    engine::Ref<engine::Slider> SPSlider;
    engine::Ref<engine::Slider> expSlider;
    engine::Ref<engine::Image> charImage;

    static constexpr const char* kMaxLevelText = "MAX";

    void show(bool shown) const;
    void fill(const CharacterStatus& member) const;

    static void describe(engine::Schema<MemberRow>& s) {
        s.field("slot", &MemberRow::slot)
            .field("nameText", &MemberRow::nameText)
            .field("hpText", &MemberRow::hpText)
            .field("spText", &MemberRow::spText)
            .field("lvlText", &MemberRow::lvlText)
            .field("expText", &MemberRow::expText)
            .field("HPSlider", &MemberRow::HPSlider)
            .field("SPSlider", &MemberRow::SPSlider)
            .field("expSlider", &MemberRow::expSlider)
            .field("charImage", &MemberRow::charImage);
    }
};

// "12 / 40", with "MAX" for a member at the top level.
std::string mainExpLabel(const CharacterStatus& member);

}  // namespace tunefall
