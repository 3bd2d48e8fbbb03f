#pragma once
// The rows of the game menu's party views: one party position each, filled
// from its member. A row whose member has not joined is hidden. A member at
// the top level has no next threshold: its EXP bar shows full and its labels
// say "MAX".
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
    // `expLabel` is the EXP text of this view (mainExpLabel, statusExpLabel).
    void fill(const CharacterStatus& member, const std::string& expLabel) const;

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

// The status window's row: the overview's figures, the base statistics and
// what the member wears.
struct StatusRow {
    MemberRow member;
    engine::Ref<engine::Text> statusStr;
    engine::Ref<engine::Text> statusDef;
    engine::Ref<engine::Text> statusWpnEqpd;
    engine::Ref<engine::Text> statusWpnPwr;
    engine::Ref<engine::Text> statusArmrEqpd;
    engine::Ref<engine::Text> statusArmrPwr;

    void fill(const CharacterStatus& member) const;

    static void describe(engine::Schema<StatusRow>& s) {
        s.field("member", &StatusRow::member)
            .field("statusStr", &StatusRow::statusStr)
            .field("statusDef", &StatusRow::statusDef)
            .field("statusWpnEqpd", &StatusRow::statusWpnEqpd)
            .field("statusWpnPwr", &StatusRow::statusWpnPwr)
            .field("statusArmrEqpd", &StatusRow::statusArmrEqpd)
            .field("statusArmrPwr", &StatusRow::statusArmrPwr);
    }
};

// The equipment window's row: name, level and the worn pieces.
struct EquipRow {
    engine::Ref<engine::SceneObject> slot;
    engine::Ref<engine::Text> equipName;
    engine::Ref<engine::Text> equipLvl;
    engine::Ref<engine::Text> equipWpnEqpd;
    engine::Ref<engine::Text> equipWpnPwr;
    engine::Ref<engine::Text> equipArmrEqpd;
    engine::Ref<engine::Text> equipArmrPwr;

    void show(bool shown) const;
    void fillNameAndLevel(const CharacterStatus& member) const;
    void fillWorn(const CharacterStatus& member) const;

    static void describe(engine::Schema<EquipRow>& s) {
        s.field("slot", &EquipRow::slot)
            .field("equipName", &EquipRow::equipName)
            .field("equipLvl", &EquipRow::equipLvl)
            .field("equipWpnEqpd", &EquipRow::equipWpnEqpd)
            .field("equipWpnPwr", &EquipRow::equipWpnPwr)
            .field("equipArmrEqpd", &EquipRow::equipArmrEqpd)
            .field("equipArmrPwr", &EquipRow::equipArmrPwr);
    }
};

// "12 / 40", with "MAX" for a member at the top level.
std::string mainExpLabel(const CharacterStatus& member);
// "EXP: 12  Next: 40", with "Next: MAX" at the top level.
std::string statusExpLabel(const CharacterStatus& member);

}  // namespace tunefall
