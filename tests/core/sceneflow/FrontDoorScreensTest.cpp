// Draws the front door offscreen: the boot screen, the hub "Main", the hub's
// quit question (a common popup) and two toasts over the hub, each written
// as a PNG into $TUNEFALL_SCREENSHOT_DIR. Runs only when that variable is
// set: tools/screenshots.sh refreshes docs/screenshots with it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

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

TestEngineOptions phoneScreen() {
    TestEngineOptions options = withGameAssets();
    options.offscreen = true;
    options.screenWidth = 720;
    options.screenHeight = 1280;
    return options;
}

class FrontDoorScreens : public ::testing::Test {
protected:
    void SetUp() override {
        const char* wanted = std::getenv("TUNEFALL_SCREENSHOT_DIR");
        if (!wanted || !*wanted) GTEST_SKIP() << "set TUNEFALL_SCREENSHOT_DIR to draw the front door";
        folder = wanted;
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
    ASSERT_TRUE(test->stepUntil([&] { return test->engine().scenes().activeSceneName() == "Main"; }));
    test->stepSeconds(0.5);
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

}  // namespace
