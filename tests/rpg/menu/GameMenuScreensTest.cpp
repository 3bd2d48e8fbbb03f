// Draws the game menu and its windows offscreen on five screen shapes into
// $TUNEFALL_SCREENSHOT_DIR: the main panel with the whole party and the gold,
// the item window with a highlighted slot and its details, the equipment
// window, the status window, the skills window and the quit prompt, and the
// battle's item list with a highlighted slot. Runs
// only when that variable is set (tools/screenshots.sh sets it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/input/KeyCode.h"
#include "rpg/GameManager.h"
#include "rpg/battle/BattleManager.h"
#include "rpg/menu/GameMenu.h"
#include "support/PhoneShapes.h"
#include "support/ScreenshotFile.h"
#include "support/ScriptedDice.h"
#include "support/WorldFixture.h"

using namespace engine;
using namespace tunefall;
using namespace tunefall::test;

namespace {

class GameMenuScreens : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        const char* wanted = std::getenv("TUNEFALL_SCREENSHOT_DIR");
        if (!wanted || !*wanted) GTEST_SKIP() << "set TUNEFALL_SCREENSHOT_DIR to draw the menu screens";
        folder = wanted;
    }
    std::filesystem::path shot(const std::string& name) const {
        return folder / (name + "-" + std::string(GetParam().name) + ".png");
    }
    std::filesystem::path folder;
};

TEST_P(GameMenuScreens, TheMenuAndEachOfItsWindows) {
    WorldFixture world(offscreenGame(GetParam()));
    fitSafeArea(GetParam());
    ASSERT_TRUE(world.enter("HomePlayer"));
    GameManager& party = *GameManager::instance->get();
    for (int i = 1; i < party.PartySize(); ++i) party.Member(i)->sceneObject().setActive(true);
    party.Member(0)->currentHP = 64;
    party.Member(2)->level = party.Member(2)->maxLevel;
    party.itemsHeld = {"Thuốc Hồi Máu", "Thuốc Hồi Máu", "Nước Tinh Thần", "Lông Phượng", "Sách Kinh Nghiệm", "", "",
                       "", "", "", "", ""};
    party.equipItemsHeld = {"Kiếm Đồng", "Áo Vải", "Giáp Mây", "", "", "", "", ""};
    party.Member(1)->equippedDefenseItem = "Áo Vải";
    party.Member(1)->defenseStrength = 2;
    world.test().stepSeconds(1);  // the way in has faded
    world.tap(KeyCode::M);
    world.test().stepSeconds(0.2);
    writeScreenshot(world.test().engine(), shot("game-menu"));

    GameMenu& menu = *GameMenu::instance->get();
    menu.OpenItemWindow();
    world.tap(KeyCode::DownArrow);
    world.test().stepSeconds(0.3);
    writeScreenshot(world.test().engine(), shot("menu-items"));
    menu.BackButton();

    menu.OpenEquipWindow();
    world.test().stepSeconds(0.3);
    writeScreenshot(world.test().engine(), shot("menu-equipment"));
    menu.BackButton();

    menu.OpenStatus();
    world.test().stepSeconds(0.3);
    writeScreenshot(world.test().engine(), shot("menu-status"));
    menu.BackButton();

    menu.OpenSkills();
    menu.ShowSkills(0);
    world.test().stepSeconds(0.3);
    writeScreenshot(world.test().engine(), shot("menu-skills"));
    menu.BackButton();

    menu.OpenQuitPrompt();
    world.test().stepSeconds(0.3);
    writeScreenshot(world.test().engine(), shot("menu-quit-prompt"));
}

TEST_P(GameMenuScreens, TheBattlesItemList) {
    ScriptedDice dice;
    WorldFixture world(offscreenGame(GetParam()));
    fitSafeArea(GetParam());
    ASSERT_TRUE(world.enter("Field"));
    GameManager& party = *GameManager::instance->get();
    party.itemsHeld = {"Thuốc Hồi Máu", "Nước Tinh Thần", "Lông Phượng", "Sách Kinh Nghiệm", "Trà Kiên Cường", "",
                       "", "", "", "", "", ""};
    BattleManager& battle = *BattleManager::instance->get();
    dice.indices = {0};
    ASSERT_TRUE(battle.BattleStart({"Dơi", "Sên Xanh"}, false));
    world.test().stepSeconds(0.5);
    battle.ShowItems();
    world.tap(KeyCode::RightArrow);
    world.test().stepSeconds(0.3);
    writeScreenshot(world.test().engine(), shot("battle-items"));
}

INSTANTIATE_TEST_SUITE_P(Phones, GameMenuScreens, phoneShapes(), shapeName);

}  // namespace
