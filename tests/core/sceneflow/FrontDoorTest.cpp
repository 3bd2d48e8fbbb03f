/*
 * Drives the game from its Boot scene through a test engine and checks what a player meets: the
 * loading screen, the hub in Main, the scenes reached from it and the way back. The fixture loads
 * Boot; tests then press buttons by scene path or send Escape, and step frames so that an effect
 * lands before it is checked. The scene history is a static member, so the fixture clears it
 * before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AlphaLoading.h"
#include "core/popups/CommonPopupWindow.h"
#include "core/sceneflow/LoadingScreen.h"
#include "core/sceneflow/SceneControllerBase.h"
#include "core/sceneflow/SceneLoading.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneQueries.h"
#include "engine/ui/Button.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

LoadingScreen* loader() { return findFirstActive<LoadingScreen>(); }

struct FrontDoor : ::testing::Test {
    FrontDoor() {
        SceneControllerBase::history->clear();
        test.engine().scenes().loadScene("Boot");
        test.step();
    }
    std::string active() { return test.engine().scenes().activeSceneName(); }
    bool reachMain() {
        // The comma operator runs 0.3 s more once Main is active and still yields true; if the
        // wait fails, && skips those frames and the result is false.
        return test.stepUntil([this] { return active() == "Main"; }) && (test.stepSeconds(0.3), true);
    }
    // A failed ASSERT leaves only this helper, not the calling test. The button component is
    // pressed directly, so no touch position takes part.
    void press(const char* path) {
        SceneObject* object = SceneObject::find(path);
        ASSERT_NE(object, nullptr) << path;
        object->getComponent<Button>()->press();
        test.stepSeconds(0.3);
    }
    void pressBack() {
        // Escape stays down for one whole frame, so that an update sees it pressed before the
        // release.
        test.engine().input().pressKey(KeyCode::Escape);
        test.step();
        test.engine().input().releaseKey(KeyCode::Escape);
        test.stepSeconds(0.3);
    }
    bool covered() {
        SceneLoading* sceneOverlay = SceneLoading::instance->get();
        // The scene overlay can exist while hidden, so it must also be shown; an AlphaLoading
        // counts as soon as there is one.
        return (sceneOverlay && sceneOverlay->isShown()) || AlphaLoading::instance->get();
    }
    int errors() const { return test.logs().count(LogLevel::Error); }
    std::string errorLines() const {
        std::string lines;
        for (const LogEntry& entry : test.logs().entries()) {
            if (entry.level == LogLevel::Error) lines += entry.text + "\n";
        }
        return lines;
    }

    TestEngine test{tunefall::test::withGameAssets()};
};

}  // namespace

TEST(OfflineHint, CountsDownFromTheFifteenSecondWaitAndStopsAtZero) {
    TestEngine test;
    // The seconds left are rounded up: 15 - 14.9 = 0.1 still reads 1, and waits beyond 15 s stay
    // at 0.
    const std::vector<std::pair<float, std::string>> cases{
        {5.5f, "10"}, {7.2f, "8"}, {14.9f, "1"}, {15.0f, "0"}, {40.0f, "0"}};
    for (const auto& [elapsed, seconds] : cases) {
        EXPECT_EQ(LoadingScreen::OfflineHint(elapsed), "Bật mạng để tải bài hát mới..." + seconds + "s") << elapsed;
    }
}

TEST_F(FrontDoor, AHeldBootShowsTheOfflineHintThenTheHubTakesOverWhenReleased) {
    ASSERT_NE(loader(), nullptr);
    loader()->HoldActivation(true);
    // 72 frames of 0.1 s make 7.2 s, which leaves about 7.8 s of the wait, shown as 8.
    test.step(72, 0.1);
    EXPECT_EQ(active(), "Boot");
    // Held activation parks the progress at 0.9, so the bar covers nine tenths of the way from
    // minWidth to maxWidth.
    EXPECT_FLOAT_EQ(loader()->loadOperation.progress(), 0.9f);
    EXPECT_EQ(loader()->percentText->text(), "Bật mạng để tải bài hát mới...8s");
    RectTransform* bar = loader()->fill->sceneObject().rectTransform();
    EXPECT_NEAR(bar->sizeDelta().x, loader()->minWidth + 0.9f * (loader()->maxWidth - loader()->minWidth), 1e-3);

    loader()->HoldActivation(false);
    test.step();
    test.stepSeconds(0.3);
    EXPECT_EQ(active(), "Main");
    EXPECT_EQ(loader(), nullptr);
    EXPECT_FALSE(covered());
    EXPECT_EQ(errors(), 0) << errorLines();
}

TEST_F(FrontDoor, APlainStartReachesBothWaysOutOfTheHubAndComesBackByTheHistory) {
    ASSERT_TRUE(reachMain());
    press("Canvas/SafeArea/Content/Menu/PlaySongs");
    EXPECT_EQ(active(), "ModeSelect");
    EXPECT_EQ(*SceneControllerBase::history, std::vector<std::string>{"Main"});
    EXPECT_FALSE(covered());
    pressBack();
    EXPECT_EQ(active(), "Main");
    EXPECT_TRUE(SceneControllerBase::history->empty());

    test.stepSeconds(0.3);  // past the back press's touch guard
    press("Canvas/SafeArea/Content/Menu/EnterWorld");
    EXPECT_EQ(active(), "Title") << "the story world opens on its own title";
    test.stepSeconds(0.3);
    pressBack();
    EXPECT_EQ(active(), "Main");
    EXPECT_FALSE(covered());
    EXPECT_EQ(errors(), 0) << errorLines();
}

TEST_F(FrontDoor, BackOnTheHubAsksBeforeQuittingAndBackAgainKeepsPlaying) {
    ASSERT_TRUE(reachMain());
    pressBack();
    auto windows = findAll<CommonPopupWindow>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_TRUE(windows.front()->IsOpen());
    EXPECT_EQ(windows.front()->titleText->text(), "Thoát trò chơi?");
    test.stepSeconds(0.6);
    // The second back closes the question without confirming it, so no quit is requested.
    pressBack();
    EXPECT_FALSE(windows.front()->IsOpen());
    EXPECT_FALSE(test.engine().quitRequested());
    EXPECT_EQ(active(), "Main");
}

TEST(BootFailure, AHubThatCannotLoadShowsTheErrorAndTheRetryInsteadOfACountdown) {
    for (const char* hub : {"", "{ broken"}) {
        SCOPED_TRACE(*hub ? "broken hub" : "missing hub");
        TestEngine test;
        // Main is not among the copied assets, so it exists only when the case writes it below.
        test.copyGameAssets({"scenes/Boot.scene.json", "fonts", "play/ui_button_green.png"});
        if (*hub) test.writeAsset("scenes/Main.scene.json", hub);
        test.engine().scenes().loadScene("Boot");
        test.step();
        // 200 frames of 0.1 s run 20 s, past the 15 s countdown, so a hint that had replaced the
        // failure text would show here.
        test.step(200, 0.1);
        ASSERT_NE(loader(), nullptr);
        EXPECT_TRUE(loader()->loadFailed());
        EXPECT_EQ(loader()->percentText->text(), LoadingScreen::kFailureText);
        EXPECT_TRUE(loader()->retryButton->activeSelf());
        EXPECT_TRUE(test.logged("LoadingScreen: the scene Main could not be loaded"));
        SceneObject::find("Canvas/SafeArea/Retry")->getComponent<Button>()->press();
        EXPECT_FALSE(loader()->loadFailed());  // trying again
        // The hub is still unloadable, so two seconds later the retry has failed too and Boot
        // remains active.
        test.step(20, 0.1);
        EXPECT_TRUE(loader()->loadFailed());
        EXPECT_EQ(test.engine().scenes().activeSceneName(), "Boot");
    }
}
