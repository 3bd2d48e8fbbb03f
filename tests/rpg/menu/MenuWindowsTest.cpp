// The game menu's status and skills windows and its load and quit prompts.
#include <gtest/gtest.h>

#include <string>

#include "core/sceneflow/ScreenFade.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "rpg/battle/widgets/SelectSkill.h"
#include "rpg/menu/GameMenu.h"
#include "support/StoryFixture.h"

using namespace engine;
using namespace tunefall;

namespace {

struct MenuWindowsTest : test::StoryFixture {
    GameMenu& menu() { return *GameMenu::instance->get(); }
    // Opening is a separate step here, not part of the constructor, because tests change the party
    // or write a save first. The ASSERT ends just this helper when it fails; the calling test
    // would go on.
    void openMenu() {
        world.tap(KeyCode::M);
        ASSERT_TRUE(menu().IsOpen());
    }
    static SceneObject* selected() { return EventSystem::current()->currentSelectedObject(); }
};

TEST_F(MenuWindowsTest, TheStatusWindowShowsEachJoinedMembersFiguresAndWornPieces) {
    // The third member joins while the second stays out, so the rows must follow the member's
    // index and not close the gap: row 1 is hidden and row 2 is filled.
    party().Member(2)->sceneObject().setActive(true);
    party().Member(2)->level = party().Member(2)->maxLevel;
    party().Member(2)->equippedDefenseItem = "Giáp Mây";
    party().Member(2)->defenseStrength = 5;
    openMenu();
    menu().OpenStatus();
    EXPECT_TRUE(party().statsMenu);
    const StatusRow& zuvo = menu().statusMenuCharacterSlots[0];
    EXPECT_EQ(zuvo.member.nameText->text(), "Zuvo");
    EXPECT_EQ(zuvo.member.expText->text(), "EXP: 0  Next: 100");
    EXPECT_EQ(zuvo.statusStr->text(), "8");
    EXPECT_EQ(zuvo.statusDef->text(), "5");
    EXPECT_EQ(zuvo.statusWpnEqpd->text(), "Gậy Tre");
    EXPECT_EQ(zuvo.statusWpnPwr->text(), "3");
    EXPECT_FALSE(menu().statusMenuCharacterSlots[1].member.slot->activeSelf()) << "Linh has not joined";
    const StatusRow& khang = menu().statusMenuCharacterSlots[2];
    EXPECT_TRUE(khang.member.slot->activeSelf());
    EXPECT_EQ(khang.member.expText->text(), "EXP: 0  Next: MAX");
    // The member's EXP is 0 at this point, so a bar that simply followed it would be empty. At the
    // maximum level the slider has to be set to its own upper end.
    EXPECT_EQ(khang.member.expSlider->value(), khang.member.expSlider->maxValue()) << "a full bar at the top";
    EXPECT_EQ(khang.statusArmrEqpd->text(), "Giáp Mây");
    EXPECT_EQ(khang.statusArmrPwr->text(), "5");
    world.tap(KeyCode::Escape);
    EXPECT_FALSE(menu().statusWindow->activeSelf());
    EXPECT_FALSE(party().statsMenu);
    EXPECT_TRUE(menu().IsOpen());
}

TEST_F(MenuWindowsTest, TheSkillsWindowListsAMembersSkillsWithTheirCosts) {
    openMenu();
    menu().OpenSkills();
    EXPECT_TRUE(menu().charSkillsButtons[0]->sceneObject().activeSelf());
    EXPECT_FALSE(menu().charSkillsButtons[1]->sceneObject().activeSelf()) << "Linh has not joined";
    EXPECT_EQ(selected(), &menu().selectP1Skill->sceneObject());
    menu().ShowSkills(0);
    ASSERT_TRUE(menu().skillsMenu->activeSelf());
    const auto& zuvoSkills = party().Member(0)->skills;
    // The loop runs over the buttons, not the skills, so that surplus buttons are checked to be
    // hidden. The inner condition keeps the index inside the shorter skill list.
    for (std::size_t i = 0; i < menu().skillButtons.size(); ++i) {
        const SelectSkill& button = *menu().skillButtons[i];
        EXPECT_EQ(button.sceneObject().activeSelf(), i < zuvoSkills.size());
        if (i < zuvoSkills.size()) {
            EXPECT_EQ(button.nameText->text(), zuvoSkills[i]);
        }
    }
    // One cancel closes the whole skills window even though a member's skill list is open in it.
    world.tap(KeyCode::Escape);
    EXPECT_FALSE(menu().skillsWindow->activeSelf());
}

// One way through a prompt: saved writes a save before the menu opens, quit picks the quit prompt
// over the load prompt, and yes is the answer given. The answer has no effect when the prompt does
// not open.
struct PromptCase {
    const char* name;
    bool saved;
    bool quit;
    bool yes;
};

class MenuPrompts : public MenuWindowsTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(MenuPrompts, YesLeavesNoStaysAndLoadNeedsASave) {
    const PromptCase& c = GetParam();
    if (c.saved) party().SaveData();
    openMenu();
    EXPECT_EQ(menu().load->interactable(), c.saved);
    if (c.quit) {
        menu().OpenQuitPrompt();
    } else {
        menu().OpenLoadPrompt();
    }
    const Ref<SceneObject>& prompt = c.quit ? menu().quitPrompt : menu().loadPrompt;
    // Quitting needs no save, while loading does. With saved and quit both false the prompt must
    // stay shut, and the test ends there because there is nothing to answer.
    const bool opens = c.quit || c.saved;
    EXPECT_EQ(prompt->activeSelf(), opens) << "nothing to load without a save";
    if (!opens) return;
    // While a prompt is open the main panel's buttons are off, and the highlight rests on the
    // prompt's own no button.
    EXPECT_FALSE(menu().item->interactable());
    EXPECT_EQ(selected(), &(c.quit ? menu().quitNo : menu().no)->sceneObject());
    if (!c.yes) {
        world.tap(KeyCode::Escape);
        EXPECT_FALSE(prompt->activeSelf());
        EXPECT_TRUE(menu().item->interactable());
        // Closing the prompt turns the main panel back on, but not blindly: in the quit case
        // without a save, item becomes interactable again and load must not.
        EXPECT_EQ(menu().load->interactable(), c.saved) << "load stays off without a save";
        EXPECT_TRUE(menu().IsOpen());
        return;
    }
    if (c.quit) {
        menu().QuitGame();
    } else {
        menu().Load();
    }
    // Both answers close the menu before the new scene has arrived, so this is checked ahead of
    // the wait.
    EXPECT_FALSE(menu().IsOpen());
    EXPECT_TRUE(world.waitForScene(c.quit ? "Title" : "HomePlayer"));
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuPrompts,
                         ::testing::Values(PromptCase{"LoadWithoutASave", false, false, false},
                                           PromptCase{"LoadNo", true, false, false},
                                           PromptCase{"LoadYes", true, false, true},
                                           PromptCase{"QuitNoWithoutASave", false, true, false},
                                           PromptCase{"QuitYes", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuWindowsTest, TheMenuDoesNotOpenDuringAFade) {
    // The flag is raised by hand, without a real fade. The second key press after lowering it
    // shows that the flag alone had kept the menu shut.
    ScreenFade::instance->get()->fading = true;
    world.tap(KeyCode::M);
    EXPECT_FALSE(menu().IsOpen());
    ScreenFade::instance->get()->fading = false;
    world.tap(KeyCode::M);
    EXPECT_TRUE(menu().IsOpen());
}

}  // namespace
