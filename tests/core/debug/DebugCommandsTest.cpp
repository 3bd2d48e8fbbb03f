/*
 * Runs debug console commands as text and checks their effect on a loaded song, then does the same
 * through the on-screen console field. The fixture loads a real song, so the commands act on its
 * singers and on the static game state. The console field has an engine of its own and no song,
 * since it needs just its template and a command to run.
 */
#include <gtest/gtest.h>

#include "core/DebugConsole.h"
#include "core/GameConstants.h"
#include "core/debug/DebugConsoleField.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "rhythm/GameController.h"
#include "rhythm/LevelController.h"
#include "rhythm/MapData.h"
#include "support/PlayFixture.h"

using namespace tunefall;
using tunefall::test::PlayFixture;

namespace {

struct DebugCommands : ::testing::Test {
    DebugCommands() {
        // A fatal assertion can't be used in a constructor, because it returns from the function,
        // so a failed load is recorded and the test goes on.
        EXPECT_TRUE(play.load("linh-lan_mua-thu-ha-noi", DifficultMode::normal));
        play.test().step();
    }
    MapData& stage() { return *play.controller().mapData; }
    PlayFixture play;
};

}  // namespace

TEST_F(DebugCommands, KcWithZeroOrMoreMakesMissesFreeAndANegativeValueEndsIt) {
    // The sign decides, not the size: 0 and 3 both switch it on, -1 switches it off.
    ASSERT_TRUE(DebugConsole::Execute("kc 0"));
    EXPECT_TRUE(*GameController::notDie);
    ASSERT_TRUE(DebugConsole::Execute("kc -1"));
    EXPECT_FALSE(*GameController::notDie);
    ASSERT_TRUE(DebugConsole::Execute("kc 3"));
    EXPECT_TRUE(*GameController::notDie);
    EXPECT_EQ(DebugConsole::Find("kc")->description, "Khong chet");
    // The flag is static and outlives the fixture, so it is put back for the tests that follow.
    GameController::notDie = false;
}

TEST_F(DebugCommands, ScSwapsTheSingersAndTwiceLeavesThemAsTheyWere) {
    // Both pointers and the foot position are taken before the swap, as the stage's two slots
    // exchange their contents. Afterwards the opponent must stand at the x the player had.
    Character* player = stage().myPlayer.get();
    Character* opponent = stage().opPlayer.get();
    const Vec3 playerFoot = player->GetFootPosition();
    const bool swapped = LevelController::Instance()->isSwapCharacter;
    ASSERT_TRUE(DebugConsole::Execute("sc"));
    EXPECT_EQ(stage().myPlayer.get(), opponent);
    EXPECT_NEAR(opponent->GetFootPosition().x, playerFoot.x, 1e-4);
    EXPECT_NE(LevelController::Instance()->isSwapCharacter, swapped);
    ASSERT_TRUE(DebugConsole::Execute("sc"));
    EXPECT_EQ(stage().myPlayer.get(), player);
    EXPECT_NEAR(player->GetFootPosition().x, playerFoot.x, 1e-4);
    EXPECT_EQ(LevelController::Instance()->isSwapCharacter, swapped);
}

TEST_F(DebugCommands, ScOutsideASongDoesNothing) {
    play.test().engine().scenes().loadScene("Main");
    play.test().step(2);
    const bool swapped = LevelController::Instance()->isSwapCharacter;
    // True means the command was found and ran, not that it swapped anything; the unchanged flag
    // and the log line show that it didn't.
    EXPECT_TRUE(DebugConsole::Execute("sc"));
    EXPECT_EQ(LevelController::Instance()->isSwapCharacter, swapped);
    EXPECT_TRUE(play.test().logged("sc: no song with two singers is being played"));
}

TEST(DebugConsoleField, RunsTypedLinesAndExistsOnlyInATestModeWindow) {
    tunefall::test::TestEngine test{tunefall::test::withGameAssets()};
    GameConstants::IS_TEST_MODE = true;
    EXPECT_EQ(DebugConsoleField::CreateForTestMode(), nullptr);  // headless: no window to type in
    GameConstants::IS_TEST_MODE = false;

    // Made straight from its template, because the test mode route gives null without a window.
    auto* console = engine::instantiateAs<DebugConsoleField>("DebugConsoleCanvas");
    ASSERT_NE(console, nullptr);
    test.step();
    EXPECT_FALSE(console->panel->activeSelf());
    console->Toggle();
    EXPECT_TRUE(console->panel->activeSelf());
    EXPECT_TRUE(console->field->isFocused());

    DebugConsole::AddCommand("ping", "Ping", std::function<void(int)>([](int) {}));
    EXPECT_TRUE(console->Run("ping 3"));
    EXPECT_EQ(console->resultText->text(), "OK: ping 3");
    // An unknown command gives false and puts the typed line into the failure message.
    EXPECT_FALSE(console->Run("nope"));
    EXPECT_EQ(console->resultText->text(), "Không chạy được: nope");
}
