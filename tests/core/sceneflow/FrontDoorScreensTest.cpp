// Draws the front door offscreen: the boot screen, the hub "Main", the hub's
// quit question (a common popup) and two toasts over the hub; then the boot
// screen on each phone shape, and the hub of a window turned from portrait
// to landscape; each written as a PNG into
// $TUNEFALL_SCREENSHOT_DIR. Runs only when that variable is set:
// tools/screenshots.sh refreshes docs/screenshots with it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/popups/CommonPopupWindow.h"
#include "core/sceneflow/LoadingScreen.h"
#include "core/toasts/ToastManager.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneQueries.h"
#include "support/BootScreen.h"
#include "support/PhoneShapes.h"
#include "support/ScreenshotFile.h"
#include "support/TestEngine.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

TestEngineOptions phoneScreen() { return offscreenGame({"small", 720, 1280}); }

std::filesystem::path screenshotFolder() {
    const char* wanted = std::getenv("TUNEFALL_SCREENSHOT_DIR");
    return wanted ? wanted : "";
}

bool reachTheHub(TestEngine& test) {
    return test.stepUntil([&] { return test.engine().scenes().activeSceneName() == "Main"; }) &&
           (test.stepSeconds(0.5), true);
}

class FrontDoorScreens : public ::testing::Test {
protected:
    void SetUp() override {
        folder = screenshotFolder();
        if (folder.empty()) GTEST_SKIP() << "set TUNEFALL_SCREENSHOT_DIR to draw the front door";
        test = std::make_unique<TestEngine>(phoneScreen());
        test->engine().scenes().loadScene("Boot");
        test->step();
    }
    // Flat menu colours: a handful of them already makes a picture.
    void shoot(const char* name) { writeScreenshot(test->engine(), folder / name, 6); }

    std::filesystem::path folder;
    std::unique_ptr<TestEngine> test;
};

TEST_F(FrontDoorScreens, BootHubQuitQuestionAndToasts) {
    LoadingScreen* loader = findFirstActive<LoadingScreen>();
    ASSERT_NE(loader, nullptr);
    loader->HoldActivation(true);
    test->stepSeconds(0.5);
    shoot("boot.png");

    loader->HoldActivation(false);
    ASSERT_TRUE(reachTheHub(*test));
    shoot("main.png");

    test->engine().input().pressKey(KeyCode::Escape);
    test->step();
    test->engine().input().releaseKey(KeyCode::Escape);
    test->stepSeconds(0.7);
    ASSERT_EQ(findAll<CommonPopupWindow>().size(), 1u);
    shoot("popup.png");
    findAll<CommonPopupWindow>().front()->Hide(true);

    // Every toast rises from the same place: the older one has nearly
    // reached the top of its rise when the newer one comes.
    ToastManager::Instance()->showToast("Thêm bài hát vào yêu thích thành công !");
    test->stepSeconds(2.2);
    ToastManager::Instance()->showToast("Mở khoá bài hát thành công!");
    test->stepSeconds(0.1);
    shoot("toasts.png");
}

class FrontDoorScreensAtOtherSizes : public ::testing::Test {
protected:
    void SetUp() override {
        folder = screenshotFolder();
        if (folder.empty()) GTEST_SKIP() << "set TUNEFALL_SCREENSHOT_DIR to draw the front door";
    }
    std::filesystem::path folder;
};

class FrontDoorScreensOnEveryShape : public FrontDoorScreensAtOtherSizes, public ::testing::WithParamInterface<Shape> {};

TEST_P(FrontDoorScreensOnEveryShape, TheBootScreen) {
    TestEngine test(offscreenGame(GetParam()));
    fitSafeArea(GetParam());
    ASSERT_NE(holdOnTheBootScreen(test), nullptr);
    writeScreenshot(test.engine(), folder / ("boot-" + std::string(GetParam().name) + ".png"), 6);
}

INSTANTIATE_TEST_SUITE_P(Phones, FrontDoorScreensOnEveryShape, phoneShapes(), shapeName);

TEST_F(FrontDoorScreensAtOtherSizes, TheHubOfAWindowTurnedToLandscape) {
    TestEngine test(offscreenGame({"phone", 1080, 1920}));
    test.engine().scenes().loadScene("Boot");
    test.step();
    ASSERT_TRUE(reachTheHub(test));
    ASSERT_TRUE(test.stepUntil([] {
        const engine::SceneObject* banner = engine::SceneObject::find("DesktopBanner/Strip");
        return banner && banner->activeInHierarchy();
    })) << "the advertisement banner shows before the turn";
    resizeWindow(test.engine(), 1920, 1080);
    test.stepSeconds(0.5);
    ASSERT_EQ(engine::Screen::width(), 1920);
    writeScreenshot(test.engine(), folder / "main-turned-1080x1920-to-1920x1080.png", 6);
}

}  // namespace
