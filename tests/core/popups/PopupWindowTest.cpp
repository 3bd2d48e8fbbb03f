/*
 * Takes popup windows through their life: made from a template by the manager, shown, registered
 * with the scene controller for the back key, hidden again. Most checks step the engine by
 * fractions of a second and read position, dimming and callback counts on the way, so they depend
 * on the length of the slide. The shared common window is fetched once in the fixture and its open
 * and close callbacks feed two counters. A last test covers a separate panel that moves between
 * two places.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/backkey/BackKeyManager.h"
#include "core/popups/CommonPopupWindow.h"
#include "core/popups/ImageMessagePopupWindow.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupWindowManager.h"
#include "core/popups/SimpleMessagePopupWindow.h"
#include "core/popups/YesNoPopupWindow.h"
#include "core/sceneflow/SceneControllerBase.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneQueries.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "support/LoopbackServer.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

// A window class that no template holds.
class OrphanWindow : public BasePopupWindow {};

// A screen with a scene controller and a popup manager that knows the three
// packaged extra windows, started like a scene.
struct PopupWindows : ::testing::Test {
    PopupWindows() {
        SceneObject* canvas = SceneObject::createUI("Canvas");
        canvas->addComponent<Canvas>();
        SceneObject* popups = SceneObject::createUI("Popups", canvas);
        controller = SceneObject::create("SceneController")->addComponent<SceneControllerBase>();
        manager = popups->addComponent<PopupWindowManager>();
        // Manager and controller refer to each other, and both links, the parent and the template
        // list are set before the first step, in which the scene starts and the common window is
        // made.
        manager->sceneController = controller;
        manager->popupWindownParentTransform = &popups->transform();
        for (const char* name : {"YesNoPopupWindow", "SimpleMessagePopupWindow", "ImageMessagePopupWindow"}) {
            manager->popupWindowPrefabList.push_back(Template::load(name));
        }
        controller->popupWindowManager = manager;
        test.step();
        common = manager->Get<CommonPopupWindow>();
        // Each callback serves for one opening or closing and is then used up, so the counters
        // stay at 1 however often the window is shown again.
        common->onOpenCb.add([this] { ++opened; });
        common->onCloseCb.add([this] { ++closed; });
    }
    float bodyY(BasePopupWindow* window) { return window->windowTransform->localPosition().y; }
    float backAlpha(BasePopupWindow* window) { return window->windowBackImage->alpha(); }
    bool active(BasePopupWindow* window) { return window->sceneObject().activeSelf(); }
    void showCommon() {
        CommonPopupWindow::Options options;
        options.onOK = [] {};
        // Leaves the back key stack alone, yet the window still registers with the scene
        // controller, which is how a back press can close it.
        options.pushBackKey = false;
        common->Show("Tiêu đề", "Nội dung", std::move(options));
    }
    void pressBack() {
        test.engine().input().pressKey(KeyCode::Escape);
        test.step();
        test.engine().input().releaseKey(KeyCode::Escape);
        test.step();
    }

    TestEngine test{tunefall::test::withGameAssets()};
    SceneControllerBase* controller = nullptr;
    PopupWindowManager* manager = nullptr;
    CommonPopupWindow* common = nullptr;
    int opened = 0;
    int closed = 0;
};

}  // namespace

TEST_F(PopupWindows, TheCommonWindowIsMadeOnceAndHiddenWhenTheSceneStarts) {
    ASSERT_NE(common, nullptr);
    EXPECT_FALSE(active(common));
    EXPECT_FALSE(common->IsOpen());
    // The scene start has already initialised the manager; a second call must not make another
    // common window.
    manager->Initialize();
    EXPECT_EQ(findAll<CommonPopupWindow>(true).size(), 1u);
    EXPECT_EQ(manager->Get<CommonPopupWindow>(), common);
}

TEST_F(PopupWindows, ShowSlidesInAndDimsThenHideSlidesOutEachCallbackOnce) {
    showCommon();
    EXPECT_TRUE(common->IsOpen());
    EXPECT_FLOAT_EQ(bodyY(common), BasePopupWindow::TOP_Y);
    // A quarter of a second falls inside the slide and a further 0.3 s falls after it. The strict
    // bounds here catch a window that jumps straight to its end, and the open callback must wait
    // for the arrival.
    test.stepSeconds(0.25);
    EXPECT_GT(bodyY(common), 0);
    EXPECT_LT(bodyY(common), BasePopupWindow::TOP_Y);
    EXPECT_GT(backAlpha(common), 0);
    EXPECT_LT(backAlpha(common), BasePopupWindow::BACKGROUND_ALPHA);
    EXPECT_EQ(opened, 0);
    test.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(bodyY(common), 0);
    EXPECT_FLOAT_EQ(backAlpha(common), BasePopupWindow::BACKGROUND_ALPHA);
    EXPECT_EQ(opened, 1);

    common->Hide(false);
    // The window counts as closed as soon as hiding begins, although its object stays active until
    // the slide out ends.
    EXPECT_FALSE(common->IsOpen());
    test.stepSeconds(0.25);
    EXPECT_TRUE(active(common));
    EXPECT_EQ(closed, 0);
    test.stepSeconds(0.3);
    EXPECT_FALSE(active(common));
    EXPECT_FLOAT_EQ(bodyY(common), BasePopupWindow::TOP_Y);
    EXPECT_FLOAT_EQ(backAlpha(common), 0);
    EXPECT_EQ(closed, 1);

    showCommon();
    test.stepSeconds(0.6);
    common->Hide(true);
    EXPECT_EQ(opened, 1);  // the first open callback was used up
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupWindows, ALoneOkButtonSitsInTheMiddleAndAPairSideBySide) {
    auto okX = [&] { return common->okButtonContainer->rectTransform()->anchoredPosition().x; };
    auto cancelX = [&] { return common->cancelButtonContainer->rectTransform()->anchoredPosition().x; };
    showCommon();
    EXPECT_FLOAT_EQ(okX(), 0);
    // Closes at once so that the next Show starts from a hidden window.
    common->Hide(true);

    CommonPopupWindow::Options both;
    both.onOK = [] {};
    both.onCancel = [] {};
    both.pushBackKey = false;
    common->Show("Tiêu đề", "Nội dung", std::move(both));
    EXPECT_LT(okX(), 0);
    EXPECT_FLOAT_EQ(okX(), -cancelX());
    common->Hide(true);

    // Showing OK alone after a pair must bring the button back to the middle, not leave it at the
    // offset of the pair.
    showCommon();
    EXPECT_FLOAT_EQ(okX(), 0);
}

TEST_F(PopupWindows, HideImmediatelyClosesInTheSameFrame) {
    showCommon();
    test.stepSeconds(0.6);
    common->Hide(true);
    // No step comes between hiding and these checks, so the deactivation and the close callback
    // have to happen inside the call.
    EXPECT_FALSE(active(common));
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupWindows, AWindowShownAgainWhileItSlidesOutStaysOpen) {
    showCommon();
    test.stepSeconds(0.6);
    common->Hide(false);
    test.stepSeconds(0.25);
    // Comes halfway through the slide out. The new Show has to stop the old one, or its end would
    // deactivate the window and count a close; one second is ample for that to surface.
    showCommon();
    test.stepSeconds(1);
    EXPECT_TRUE(active(common));
    EXPECT_TRUE(common->IsOpen());
    EXPECT_FLOAT_EQ(bodyY(common), 0);
    EXPECT_EQ(closed, 0);
}

TEST_F(PopupWindows, OneBackPressClosesTheOpenWindowAndNothingElse) {
    std::vector<int> backs;
    // The base action stands for whatever the screen does on back. It is kept when invoked, so it
    // would show up here if the press reached it as well as the window.
    BackKeyManager::Instance()->SetBaseBackKey([&] { backs.push_back(1); }, false);
    showCommon();
    EXPECT_EQ(controller->backPopup.get(), common);
    test.stepSeconds(0.6);
    pressBack();
    EXPECT_FALSE(common->IsOpen());
    EXPECT_TRUE(backs.empty());
    EXPECT_EQ(controller->backPopup.get(), nullptr);
    // Lets the slide out finish before the second press, which then finds no window registered and
    // goes to the base action.
    test.stepSeconds(0.6);
    EXPECT_FALSE(active(common));
    pressBack();
    EXPECT_EQ(backs, std::vector<int>{1});
}

TEST_F(PopupWindows, HidingAWindowLeavesTheLaterWindowRegistered) {
    auto* question = manager->Get<YesNoPopupWindow>();
    ASSERT_NE(question, nullptr);
    question->Show("Hỏi", "Có không?", nullptr, nullptr, false);
    showCommon();
    // The question was registered first and the common window took its place, so hiding the
    // question must clear the registration just when it is its own.
    question->Hide(true);
    EXPECT_EQ(controller->backPopup.get(), common);
}

TEST_F(PopupWindows, AClassWithoutATemplateGetsNoneAndNothingIsMade) {
    // The lookup goes by class name, and a name without a template gives null and a log line
    // instead of a half-made window.
    EXPECT_EQ(manager->Get<OrphanWindow>(), nullptr);
    EXPECT_TRUE(test.logged("PopupWindowManager: there is no window template named OrphanWindow"));
    EXPECT_TRUE(findAll<OrphanWindow>(true).empty());
}

TEST_F(PopupWindows, AWindowWithoutAManagerOpensWithoutRegistering) {
    auto* loose = instantiateAs<YesNoPopupWindow>("YesNoPopupWindow");
    ASSERT_NE(loose, nullptr);
    // Called by hand because no manager made this window; there is also no controller link, so
    // opening must cope without one.
    loose->Initialize();
    loose->Show("Hỏi", "Có không?", nullptr, nullptr, true);
    test.stepSeconds(0.6);
    EXPECT_TRUE(loose->IsOpen());
    EXPECT_EQ(controller->backPopup.get(), nullptr);
}

TEST_F(PopupWindows, EachClassIsMadeOnceAndItsInitializerRunsOnce) {
    int initialised = 0;
    // Set before the first Get, since that is when the window is made and the initializer runs.
    // The second Get returns the same window and leaves the count at 1.
    manager->SetInitializer<SimpleMessagePopupWindow>([&](SimpleMessagePopupWindow*) { ++initialised; });
    auto* first = manager->Get<SimpleMessagePopupWindow>();
    EXPECT_EQ(manager->Get<SimpleMessagePopupWindow>(), first);
    EXPECT_EQ(initialised, 1);
    // The last sibling is drawn on top of the others under the same parent.
    EXPECT_EQ(first->sceneObject().siblingIndex(), static_cast<int>(first->sceneObject().parent()->childCount()) - 1);
}

TEST_F(PopupWindows, YesNoAnswersRunTheirActionsAndNoWithoutOneHides) {
    auto* question = manager->Get<YesNoPopupWindow>();
    int yes = 0;
    question->Show("Hỏi", "Có không?", [&] { ++yes; }, nullptr, false);
    question->yesButton->press();
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(question->IsOpen());  // yes leaves the window to its action
    // No action was given for this answer, so the button falls back to hiding the window.
    question->noButton->press();
    EXPECT_FALSE(question->IsOpen());
}

TEST_F(PopupWindows, SimpleMessageOkHidesTheWindowThenRunsItsAction) {
    auto* message = manager->Get<SimpleMessagePopupWindow>();
    std::vector<bool> openWhenRun;
    // Records whether the window is open at the moment the action runs; false proves that hiding
    // comes first, which lets an action open the window again.
    message->Show("Thông báo", "Xong rồi", [&] { openWhenRun.push_back(message->IsOpen()); }, false);
    message->okButton->press();
    EXPECT_EQ(openWhenRun, std::vector<bool>{false});
    message->Show("Thông báo", "Lần nữa", false);  // the form without an action keeps the earlier one
    message->okButton->press();
    EXPECT_EQ(openWhenRun.size(), 2u);
}

TEST_F(PopupWindows, ImageWindowWithoutAPictureOrWithANonWebAddressDownloadsNothing) {
    auto* news = manager->Get<ImageMessagePopupWindow>();
    // The picture argument "0" counts as no picture, so the image object is switched off. The flag
    // after it controls the icon for new items.
    news->Show("Tin mới", "Bài hát mới đã có", "0", true, false);
    EXPECT_FALSE(news->rawImage->sceneObject().activeSelf());
    EXPECT_TRUE(news->newIcon->activeSelf());
    news->Show("Tin mới", "Bài hát mới đã có", "file:///etc/passwd", false, false);
    test.step(2);
    EXPECT_TRUE(test.logged("can't download imageURL: file://"));
    EXPECT_FALSE(news->rawImage->sceneObject().activeSelf());
    EXPECT_FALSE(news->newIcon->activeSelf());
}

TEST_F(PopupWindows, ImageWindowShowsTheDownloadedPictureAtItsProportions) {
    // Twice as wide as high, so a height computed the wrong way round would differ from the
    // expected one.
    const std::vector<std::uint8_t> png = Texture2D(4, 2).encodeToPNG().value();
    // The handler captures the picture by reference, so the bytes are declared before the server
    // and outlive it.
    tunefall::test::LoopbackServer server{[&](httplib::Server& routes) {
        routes.Get("/news.png", [&](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(png.begin(), png.end()), "image/png");
        });
    }};
    auto* news = manager->Get<ImageMessagePopupWindow>();
    news->Show("Tin mới", "Bài hát mới đã có", server.url("/news.png"), false, false);
    // The download finishes some frames later, so the engine is stepped until the texture arrives.
    ASSERT_TRUE(test.stepUntil([&] { return news->rawImage->texture() != nullptr; }));
    const float width = news->rawImage->sceneObject().rectTransform()->rect().width;
    // The height follows from the laid-out width: a width of 400 would give 400 / 4 * 2 = 200.
    EXPECT_FLOAT_EQ(news->rawImage->getComponent<LayoutElement>()->preferredHeight(), width / 4 * 2);
    news->okButton->press();
    // Closing lets go of the picture, so it can't appear in the next message.
    EXPECT_EQ(news->rawImage->texture(), nullptr);
}

TEST(TwoPositionPanel, ReShowWaitsAtTheHiddenPlaceThenShows) {
    TestEngine test;
    SceneObject* root = SceneObject::createUI("Root");
    auto* hidden = SceneObject::createUI("Hidden", root)->rectTransform();
    auto* shown = SceneObject::createUI("Shown", root)->rectTransform();
    hidden->setAnchoredPosition({0, -900});
    shown->setAnchoredPosition({0, 40});
    auto* panel = SceneObject::createUI("Panel", root)->addComponent<Popup>();
    panel->hidePos = hidden;
    panel->showPos = shown;
    test.step();
    const auto y = [&] { return panel->sceneObject().rectTransform()->anchoredPosition().y; };
    // Both this move and the one back to the hidden place take effect at once, without a step.
    panel->showPopup();
    EXPECT_TRUE(panel->isShow());
    EXPECT_FLOAT_EQ(y(), 40);
    panel->ReShow();
    EXPECT_FLOAT_EQ(y(), -900);
    EXPECT_FALSE(panel->isShow());
    // Still hidden after 0.15 s and shown by 0.25 s in total, so the pause before showing again
    // lies between the two.
    test.stepSeconds(0.15);
    EXPECT_FLOAT_EQ(y(), -900);
    test.stepSeconds(0.1);
    EXPECT_FLOAT_EQ(y(), 40);
    EXPECT_TRUE(panel->isShow());
}
