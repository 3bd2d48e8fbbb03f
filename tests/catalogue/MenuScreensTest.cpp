// Draws the menus offscreen on five screen shapes and writes the frames into
// $TUNEFALL_SCREENSHOT_DIR: mode selection, the week panel on a locked week,
// the song list with its notice row and locked rows, the unlock screen, the
// home screen, and the hub's settings, rate prompt and ball store. Runs only
// when that variable is set (tools/screenshots.sh refreshes docs/screenshots
// with it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "catalogue/list/ListSongController.h"
#include "catalogue/list/MainUI.h"
#include "services/GameStatic.h"
#include "support/MenuFixture.h"
#include "support/ScratchFolder.h"
#include "support/PhoneShapes.h"
#include "support/ScreenshotFile.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

const std::string kContent = "Canvas/SafeArea/Content/";

class MenuScreens : public ScreensOnShapes {
protected:
    void SetUp() override {
        ScreensOnShapes::SetUp();
        if (IsSkipped()) return;
        TestEngineOptions options = offscreenGame(GetParam());
        options.dataDir = data.path();
        engine = std::make_unique<TestEngine>(options);
        fitSafeArea(GetParam());
        menu = std::make_unique<MenuFixture>(*engine);
    }
    void TearDown() override {
        menu.reset();
        engine.reset();
    }
    void shoot(const std::string& screen) {
        menu->test().stepSeconds(0.7);  // panels and toasts have settled
        writeScreenshot(menu->test().engine(), shot(screen));
    }

    ScratchFolder data{"menu-screens"};
    std::unique_ptr<TestEngine> engine;
    std::unique_ptr<MenuFixture> menu;
};

TEST_P(MenuScreens, ModesAndTheWeekPanel) {
    ASSERT_TRUE(menu->open("ModeSelect"));
    shoot("mode-select");
    menu->press(kContent + "Story");
    menu->press(kContent + "WeekSelect/Panel/Next");
    shoot("week-panel");
}

TEST_P(MenuScreens, TheSongListAndItsUnlockScreen) {
    GameStatic::saveHighScoreStar("tutorial", 2);
    ASSERT_TRUE(menu->open("LevelSelect"));
    menu->test().stepSeconds(ListSongController::kFirstLockScrollSeconds + 0.2);
    shoot("level-select");
    MainUI& frame = *GameStatic::ins->get()->mainUI;
    frame.unlockSongID = "bao-khang_pho-dem";
    frame.checkAndShowUnlockSong();
    shoot("unlock-song");
}

TEST_P(MenuScreens, HomeAndTheHubsPanels) {
    ASSERT_TRUE(menu->open("Home"));
    shoot("home");
    ASSERT_TRUE(menu->open("Main"));
    const std::string panels = kContent + "RatePromptPlace/";
    menu->press(kContent + "SettingsPlace/Settings");
    shoot("settings");
    menu->press(panels + "SettingsPanel/Panel/Close");
    menu->press(kContent + "SettingsPlace/Rate");
    shoot("rate-prompt");
    menu->press(panels + "RatePrompt/Card/No");
    GameStatic::addDiamond(35);
    GameStatic::buyBall(2, 10);
    menu->press(kContent + "BallStorePlace/BallStore");
    shoot("ball-store");
}

INSTANTIATE_TEST_SUITE_P(Phones, MenuScreens, phoneShapes(), shapeName);

}  // namespace
