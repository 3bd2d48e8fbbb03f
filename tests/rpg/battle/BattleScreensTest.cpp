// Draws the battle layer offscreen on four screen shapes and writes the
// frames into $TUNEFALL_SCREENSHOT_DIR: a battle against two enemies with
// the command menu, the status rows and a damage number, a skill's effect
// on its target, and the reward screen after the win. Runs only when that variable is set
// (tools/screenshots.sh refreshes docs/screenshots with it).
#include <gtest/gtest.h>

#include <string>

#include "rpg/GameManager.h"
#include "rpg/battle/BattleManager.h"
#include "rpg/battle/RewardScreen.h"
#include "support/PhoneShapes.h"
#include "support/ScreenshotFile.h"
#include "support/ScriptedDice.h"
#include "support/WorldFixture.h"

using namespace engine;
using namespace tunefall;
using namespace tunefall::test;

namespace {

class BattleScreens : public ScreensOnShapes {};

TEST_P(BattleScreens, ABattleAgainstTwoEnemiesAndItsRewards) {
    const Shape& shape = GetParam();
    ScriptedDice dice;
    WorldFixture world(offscreenGame(shape));
    fitSafeArea(shape);
    ASSERT_TRUE(world.enter("Field"));
    BattleManager& battle = *BattleManager::instance->get();
    battle.rewards = {20, 14, {"Thuốc Hồi Máu"}, {}};
    GameManager::instance->get()->Member(1)->sceneObject().setActive(true);
    dice.indices = {0};
    ASSERT_TRUE(battle.BattleStart({"Dơi", "Sên Xanh"}, false));
    world.test().stepSeconds(0.5);
    battle.PlayerAttack("Tấn công", 3);
    world.test().stepSeconds(0.75);
    // The menu as the next member will see it, under the number still rising.
    battle.battleMenu->setActive(true);
    for (Button* command :
         {battle.attackButton.get(), battle.skillButton.get(), battle.itemButton.get(), battle.retreatButton.get()}) {
        command->setInteractable(true);
    }
    world.test().step();
    writeScreenshot(world.test().engine(), shot("battle"));

    battle.battleMenu->setActive(false);
    world.test().stepSeconds(1);
    // Linh's turn: her gentle tune rings on the slug.
    battle.OpenSkillMenu();
    battle.ChooseSkill("Giai Điệu Lành", 2);
    battle.PlayerAttack("Giai Điệu Lành", 3);
    world.test().stepSeconds(0.62);
    writeScreenshot(world.test().engine(), folder / ("battle-skill-" + std::string(shape.name) + ".png"));
    world.test().stepSeconds(1);
    for (int turn = 0; turn < 8 && battle.battle(); ++turn) {
        if (battle.battle()->acceptsCommand()) {
            for (int target : battle.battle()->enemyIndices()) {
                if (battle.battle()->battlers()[static_cast<std::size_t>(target)].alive()) {
                    battle.PlayerAttack("Tấn công", target);
                    break;
                }
            }
        }
        world.test().stepSeconds(2.5);
    }
    world.test().stepSeconds(5);
    ASSERT_TRUE(RewardScreen::instance->get()->open());
    writeScreenshot(world.test().engine(), shot("battle-rewards"));
}

INSTANTIATE_TEST_SUITE_P(Phones, BattleScreens, phoneShapes(), shapeName);

}  // namespace
