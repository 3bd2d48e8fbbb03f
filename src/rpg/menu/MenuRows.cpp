/*
 * Writes party members' figures into the labels, bars and portraits of the menu's rows. Callers
 * build the EXP text for their view and pass it to the shared row, while bars are computed here
 * from the member. Labels, bars and images that are not assigned are skipped, so a row may have
 * only some of them.
 */
#include "rpg/menu/MenuRows.h"

#include "rpg/party/CharacterStatus.h"

namespace tunefall {
namespace {

void setText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->setText(text);
}

// Worn pieces keep their label when nothing is worn.
void setWornText(const engine::Ref<engine::Text>& label, const std::string& worn) {
    if (!worn.empty()) setText(label, worn);
}

// The maximum goes in first so that the value is set against this member's range, not the previous
// one's. Listeners are not notified, since this is display and not player input.
void setBar(const engine::Ref<engine::Slider>& bar, int maximum, int value) {
    engine::Slider* slider = bar.get();
    if (!slider) return;
    slider->setMaxValue(static_cast<float>(maximum));
    slider->setValueWithoutNotify(static_cast<float>(value));
}

void setShown(const engine::Ref<engine::SceneObject>& slot, bool shown) {
    if (engine::SceneObject* object = slot.get()) object->setActive(shown);
}

std::string fraction(int value, int maximum) { return std::to_string(value) + " / " + std::to_string(maximum); }

// The threshold is asked for only below the top level, where one exists.
std::string nextLevelText(const CharacterStatus& member) {
    return member.atMaxLevel() ? MemberRow::kMaxLevelText : std::to_string(member.nextLevelEXP());
}

}  // namespace

std::string mainExpLabel(const CharacterStatus& member) {
    if (member.atMaxLevel()) return MemberRow::kMaxLevelText;
    return fraction(member.currentEXP, member.nextLevelEXP());
}

std::string statusExpLabel(const CharacterStatus& member) {
    return "EXP: " + std::to_string(member.currentEXP) + "  Next: " + nextLevelText(member);
}

void MemberRow::show(bool shown) const { setShown(slot, shown); }

void MemberRow::fill(const CharacterStatus& member, const std::string& expLabel) const {
    setText(nameText, member.characterName);
    setText(hpText, fraction(member.currentHP, member.maxHP));
    setText(spText, fraction(member.currentSP, member.maxSP));
    setText(lvlText, std::to_string(member.level));
    setText(expText, expLabel);
    setBar(HPSlider, member.maxHP, member.currentHP);
    setBar(SPSlider, member.maxSP, member.currentSP);
    // At the top level there is no threshold to divide by, so 1 of 1 draws a full bar. Below it,
    // 12 EXP with a threshold of 40 fills three tenths.
    if (member.atMaxLevel()) {
        setBar(expSlider, 1, 1);
    } else {
        setBar(expSlider, member.nextLevelEXP(), member.currentEXP);
    }
    if (engine::Image* portrait = charImage.get()) portrait->setSprite(member.characterIamge);
}

// Leaves the embedded member row alone; UpdateMainStats fills that part, so a complete status row
// needs both calls.
void StatusRow::fill(const CharacterStatus& member) const {
    setText(statusStr, std::to_string(member.strength));
    setText(statusDef, std::to_string(member.defence));
    // An empty name leaves the label as it was, but the power beside it is written regardless.
    setWornText(statusWpnEqpd, member.equippedOffenseItem);
    setText(statusWpnPwr, std::to_string(member.offenseStrength));
    setWornText(statusArmrEqpd, member.equippedDefenseItem);
    setText(statusArmrPwr, std::to_string(member.defenseStrength));
}

void EquipRow::show(bool shown) const { setShown(slot, shown); }

// Kept apart from fillWorn because UpdateMainStats writes this half and EquipStatsChar the other;
// a newly shown row needs both.
void EquipRow::fillNameAndLevel(const CharacterStatus& member) const {
    setText(equipName, member.characterName);
    setText(equipLvl, std::to_string(member.level));
}

void EquipRow::fillWorn(const CharacterStatus& member) const {
    setWornText(equipWpnEqpd, member.equippedOffenseItem);
    setText(equipWpnPwr, std::to_string(member.offenseStrength));
    setWornText(equipArmrEqpd, member.equippedDefenseItem);
    setText(equipArmrPwr, std::to_string(member.defenseStrength));
}

}  // namespace tunefall
