// The game menu's views of the party: the overview rows of the main panel
// and the item and equipment windows, the status window and the skills
// window.
#include "rpg/GameManager.h"
#include "rpg/battle/BattleManager.h"
#include "rpg/battle/widgets/SelectSkill.h"
#include "rpg/menu/GameMenu.h"
#include "rpg/menu/MenuFocus.h"

namespace tunefall {
namespace {

void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* found = object.get()) found->setActive(shown);
}

template <class Row>
Row* rowAt(std::vector<Row>& rows, int position) {
    // Layouts may have fewer rows than the party has positions; a null result lets the caller skip
    // that view. The position must not be negative.
    return position < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(position)] : nullptr;
}

// The skill's cost in the battle's skill list (0 when the list lacks it).
int skillCost(const std::string& skill) {
    const BattleManager* battle = BattleManager::instance->get();
    if (!battle) return 0;
    for (const BattleSkill& entry : battle->skillList) {
        if (entry.skillName == skill) return entry.skillCost;
    }
    return 0;
}

}  // namespace

// Fills one position across all overview views in a single pass, so position i must mean the same
// member in each row list. Safe to repeat whenever HP, EXP or gold may have changed.
void GameMenu::UpdateMainStats() {
    const GameManager* manager = GameManager::instance->get();
    if (!manager) return;
    for (int i = 0; i < manager->PartySize(); ++i) {
        const CharacterStatus* member = manager->Member(i);
        const bool joined = manager->IsInParty(i);
        if (MemberRow* row = rowAt(menuCharacterSlots, i)) {
            row->show(joined);
            if (joined) row->fill(*member, mainExpLabel(*member));
        }
        // Only the main panel's rows are hidden here for absent members. The item and equipment
        // rows are shown on joining and otherwise left as they are.
        if (!joined || !member) continue;
        if (MemberRow* row = rowAt(itemMenuCharacterSlots, i)) {
            row->show(true);
            row->fill(*member, mainExpLabel(*member));
        }
        // Visibility of the status row is left to StatusChar, which also writes the statistics and
        // worn pieces.
        if (StatusRow* row = rowAt(statusMenuCharacterSlots, i)) row->member.fill(*member, statusExpLabel(*member));
        if (EquipRow* row = rowAt(equipMenuCharacterSlots, i)) {
            row->show(true);
            row->fillNameAndLevel(*member);
        }
    }
    if (engine::Text* gold = goldText.get()) gold->setText(std::to_string(manager->currentGold) + " G");
}

// Writes only the worn pieces and their power, so it accompanies UpdateMainStats when equipment
// changes.
void GameMenu::EquipStatsChar() {
    const GameManager* manager = GameManager::instance->get();
    if (!manager) return;
    for (int i = 0; i < manager->PartySize(); ++i) {
        EquipRow* row = rowAt(equipMenuCharacterSlots, i);
        if (row && manager->IsInParty(i)) row->fillWorn(*manager->Member(i));
    }
}

void GameMenu::OpenStatus() {
    setShown(statusWindow, true);
    if (GameManager* manager = GameManager::instance->get()) manager->statsMenu = true;
    setMainButtonsInteractable(false);
    // UpdateMainStats supplies the names, bars and EXP text, StatusChar the rest and the row's
    // visibility; either alone leaves the window partly stale.
    UpdateMainStats();
    StatusChar();
}

void GameMenu::StatusChar() {
    const GameManager* manager = GameManager::instance->get();
    if (!manager) return;
    // Runs over the rows, not the party, so that rows beyond the joined members are hidden as
    // well.
    for (int i = 0; i < static_cast<int>(statusMenuCharacterSlots.size()); ++i) {
        const StatusRow& row = statusMenuCharacterSlots[static_cast<std::size_t>(i)];
        const bool joined = manager->IsInParty(i);
        row.member.show(joined);
        if (joined) row.fill(*manager->Member(i));
    }
}

// Prepares the member buttons; the skill list itself stays hidden until ShowSkills is called for
// one of them.
void GameMenu::OpenSkills() {
    setShown(skillsWindow, true);
    setShown(skillsMenu, false);
    GameManager* manager = GameManager::instance->get();
    if (!manager) return;
    manager->skillsMenu = true;
    setMainButtonsInteractable(false);
    UpdateMainStats();
    menu_focus::focus(selectP1Skill.get());
    StatusChar();
    // Button i stands for party position i. Buttons of absent members are hidden and keep their
    // old label.
    for (int i = 0; i < static_cast<int>(charSkillsButtons.size()); ++i) {
        engine::Button* button = charSkillsButtons[static_cast<std::size_t>(i)].get();
        if (!button) continue;
        const bool joined = manager->IsInParty(i);
        button->sceneObject().setActive(joined);
        engine::Text* label = button->sceneObject().getComponentInChildren<engine::Text>();
        if (joined && label) label->setText(manager->Member(i)->characterName);
    }
}

// An index outside the joined party leaves the list as it was, including whichever member's skills
// it showed before.
void GameMenu::ShowSkills(int memberIndex) {
    const GameManager* manager = GameManager::instance->get();
    const CharacterStatus* member = manager && manager->IsInParty(memberIndex) ? manager->Member(memberIndex) : nullptr;
    if (!member) return;
    setShown(skillsMenu, true);
    for (std::size_t i = 0; i < skillButtons.size(); ++i) {
        SelectSkill* button = skillButtons[i].get();
        if (!button) continue;
        // Buttons are matched to skills by index. With three skills and five buttons, the first
        // three show and the last two are hidden; skills beyond the last button are not listed.
        const bool known = i < member->skills.size();
        button->sceneObject().setActive(known);
        if (!known) continue;
        button->skill = member->skills[i];
        // The cost is stored on the button as well as printed, so the number shown and the one the
        // button carries agree.
        button->skillCost = skillCost(button->skill);
        if (engine::Text* name = button->nameText.get()) name->setText(button->skill);
        if (engine::Text* cost = button->costText.get()) cost->setText(std::to_string(button->skillCost));
    }
}

}  // namespace tunefall
