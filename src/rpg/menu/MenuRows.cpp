#include "rpg/menu/MenuRows.h"

#include "rpg/party/CharacterStatus.h"

namespace tunefall {
namespace {

void setText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->setText(text);
}

void setBar(const engine::Ref<engine::Slider>& bar, int maximum, int value) {
    engine::Slider* slider = bar.get();
    if (!slider) return;
    slider->setMaxValue(static_cast<float>(maximum));
    slider->setValueWithoutNotify(static_cast<float>(value));
}

std::string fraction(int value, int maximum) { return std::to_string(value) + " / " + std::to_string(maximum); }

}  // namespace

std::string mainExpLabel(const CharacterStatus& member) {
    if (member.atMaxLevel()) return MemberRow::kMaxLevelText;
    return fraction(member.currentEXP, member.nextLevelEXP());
}

void MemberRow::show(bool shown) const {
    if (engine::SceneObject* object = slot.get()) object->setActive(shown);
}

void MemberRow::fill(const CharacterStatus& member) const {
    setText(nameText, member.characterName);
    setText(hpText, fraction(member.currentHP, member.maxHP));
    setText(spText, fraction(member.currentSP, member.maxSP));
    setText(lvlText, std::to_string(member.level));
    setText(expText, mainExpLabel(member));
    setBar(HPSlider, member.maxHP, member.currentHP);
    setBar(SPSlider, member.maxSP, member.currentSP);
    // At the top level there is no next threshold: the bar shows full.
    if (member.atMaxLevel()) {
        setBar(expSlider, 1, 1);
    } else {
        setBar(expSlider, member.nextLevelEXP(), member.currentEXP);
    }
    if (engine::Image* portrait = charImage.get()) portrait->setSprite(member.characterIamge);
}

}  // namespace tunefall
