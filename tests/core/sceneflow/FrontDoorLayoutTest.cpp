// The front door on every phone shape, read headless from the laid-out
// rectangles: the boot screen, the hub, its quit question and a toast inside
// the safe area (the question's dimming covers the whole screen), and the
// hub after a turn laid out as after a start at that size.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/sceneflow/LoadingScreen.h"
#include "core/toasts/ToastManager.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneQueries.h"
#include "support/BootScreen.h"
#include "support/ScreenLayout.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

// Goes through the real boot rather than loading the hub directly. Gives false if the hub doesn't
// become the active scene in time; the half second afterwards lets it settle before its rectangles
// are read.
bool reachTheHub(TestEngine& test) {
    test.engine().scenes().loadScene("Boot");
    test.step();
    if (!test.stepUntil([&] { return test.engine().scenes().activeSceneName() == "Main"; })) return false;
    test.stepSeconds(0.5);
    return true;
}

class FrontDoorLayout : public ::testing::TestWithParam<Shape> {
protected:
    // The safe area is fitted in the body, after the engine member has been built at the size of
    // the shape.
    FrontDoorLayout() : test(screenSized(GetParam().width, GetParam().height)) { fitSafeArea(GetParam()); }
    TestEngine test;
};

TEST_P(FrontDoorLayout, TheBootScreenTheHubItsQuestionAndAToastStayInsideTheSafeArea) {
    LoadingScreen* loader = holdOnTheBootScreen(test);
    ASSERT_NE(loader, nullptr);
    const std::map<std::string, engine::Rect> boot = drawnByFittedCanvases();
    EXPECT_TRUE(boot.contains("Canvas/SafeArea/Bar")) << "the loading bar is drawn";
    expectBackdropsOrInsideTheSafeArea(boot);

    // The loader is held so that the boot screen can be measured; once released, it may go on to
    // the hub.
    loader->HoldActivation(false);
    ASSERT_TRUE(test.stepUntil([&] { return test.engine().scenes().activeSceneName() == "Main"; }));
    test.stepSeconds(0.5);
    const std::map<std::string, engine::Rect> hub = drawnByFittedCanvases();
    EXPECT_TRUE(hub.contains("Canvas/SafeArea/Content/Menu/PlaySongs")) << "the hub's menu is drawn";
    expectBackdropsOrInsideTheSafeArea(hub);
    expectBackdropsOrInsideTheSafeArea(drawnByFittedCanvases(true));

    test.engine().input().pressKey(KeyCode::Escape);
    test.step();
    test.engine().input().releaseKey(KeyCode::Escape);
    // Back on the hub opens the quit question, and 0.7 s is enough for it to slide in fully, so it
    // is measured at rest.
    test.stepSeconds(0.7);
    expectBackdropsOrInsideTheSafeArea(drawnByFittedCanvases());

    ToastManager::Instance()->showToast("Mở khoá bài hát thành công!");
    // Ten samples, 0.25 s apart, follow the toast as it moves, since a single reading could miss a
    // moment when it leaves the safe area.
    for (double shown = 0; shown < 2.5; shown += 0.25) {
        test.stepSeconds(0.25);
        expectBackdropsOrInsideTheSafeArea(drawnByFittedCanvases());
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FrontDoorLayout, ::testing::ValuesIn(kLayoutShapes), shapeName);

// The engine lives just as long as this call and the rectangles are returned by value, so the
// caller can start a second engine afterwards.
std::map<std::string, engine::Rect> hubOfAStartAt(int width, int height) {
    TestEngine test(screenSized(width, height));
    EXPECT_TRUE(reachTheHub(test));
    return drawnByFittedCanvases();
}

TEST(FrontDoorAfterATurn, TheHubIsTheHubOfAStartAtThatSize) {
    const std::map<std::string, engine::Rect> started = hubOfAStartAt(2400, 1080);

    TestEngine test(screenSized(1080, 2400));
    ASSERT_TRUE(reachTheHub(test));
    turnScreen(2400, 1080);
    test.stepSeconds(0.3);
    const std::map<std::string, engine::Rect> turned = drawnByFittedCanvases();

    ASSERT_TRUE(started.contains("Canvas/SafeArea/Content/Menu/PlaySongs"));
    // Equal sizes together with the lookup of each path below mean that both hubs draw exactly the
    // same set of elements, with nothing left over from the portrait layout.
    EXPECT_EQ(turned.size(), started.size());
    for (const auto& [path, rect] : started) {
        ASSERT_TRUE(turned.contains(path)) << path;
        expectSameRect(turned.at(path), rect, path);
    }
}

}  // namespace
