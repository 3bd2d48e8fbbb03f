// Draws the front door offscreen: the boot screen, the hub "Main", the hub's
// quit question (a common popup) and two toasts over the hub; then the boot
// screen and the hub on each phone shape, and the hub of a window turned
// from portrait to landscape; each written as a PNG into
// $TUNEFALL_SCREENSHOT_DIR. Runs only when that variable is set:
// tools/screenshots.sh refreshes docs/screenshots with it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/popups/CommonPopupWindow.h"
#include "core/sceneflow/LoadingScreen.h"
#include "core/toasts/ToastManager.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneQueries.h"
#include "support/ScreenshotFile.h"
#include "support/TestEngine.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

TestEngineOptions offscreenOf(int width, int height) {
    TestEngineOptions options = withGameAssets();
    options.offscreen = true;
    options.screenWidth = width;
    options.screenHeight = height;
    return options;
}

TestEngineOptions phoneScreen() { return offscreenOf(720, 1280); }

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

struct Shape {
    int width, height;
    std::optional<engine::Rect> safeArea;  // pixels from the bottom-left corner

    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

class FrontDoorScreensAtOtherSizes : public ::testing::Test {
protected:
    void SetUp() override {
        folder = screenshotFolder();
        if (folder.empty()) GTEST_SKIP() << "set TUNEFALL_SCREENSHOT_DIR to draw the front door";
    }
    std::filesystem::path folder;
};

class FrontDoorScreensOnEveryShape : public FrontDoorScreensAtOtherSizes, public ::testing::WithParamInterface<Shape> {};

TEST_P(FrontDoorScreensOnEveryShape, TheBootScreenAndTheHub) {
    const Shape& shape = GetParam();
    TestEngine test(offscreenOf(shape.width, shape.height));
    if (shape.safeArea) engine::Screen::setSafeArea(*shape.safeArea);
    test.engine().scenes().loadScene("Boot");
    test.step();
    LoadingScreen* loader = findFirstActive<LoadingScreen>();
    ASSERT_NE(loader, nullptr);
    loader->HoldActivation(true);
    test.stepSeconds(0.5);
    writeScreenshot(test.engine(), folder / ("boot-" + shape.name() + ".png"), 6);
    loader->HoldActivation(false);
    ASSERT_TRUE(reachTheHub(test));
    writeScreenshot(test.engine(), folder / ("main-" + shape.name() + ".png"), 6);
}

INSTANTIATE_TEST_SUITE_P(Phones, FrontDoorScreensOnEveryShape,
                         ::testing::Values(Shape{1080, 2400, std::nullopt},
                                           Shape{1170, 2532, engine::Rect{0, 102, 1170, 2289}},
                                           Shape{1080, 1920, std::nullopt}, Shape{1536, 2048, std::nullopt},
                                           Shape{960, 540, std::nullopt}),
                         [](const auto& info) { return info.param.name(); });

TEST_F(FrontDoorScreensAtOtherSizes, TheHubOfAWindowTurnedToLandscape) {
    TestEngine test(offscreenOf(1080, 1920));
    test.engine().scenes().loadScene("Boot");
    test.step();
    ASSERT_TRUE(reachTheHub(test));
    resizeWindow(test.engine(), 1920, 1080);
    test.stepSeconds(0.5);
    ASSERT_EQ(engine::Screen::width(), 1920);
    writeScreenshot(test.engine(), folder / "main-turned-1080x1920-to-1920x1080.png", 6);
}

}  // namespace
