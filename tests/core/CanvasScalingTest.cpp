/*
 * Checks that the UI fits the screen: which side the canvas scales by, and where the "SafeArea"
 * child is anchored. Each test builds a small scene of a given size, adds the component under
 * test, then changes the simulated Screen and steps a frame so that the component can notice.
 * CanvasScaleMatchModifier writes its decision into a CanvasScaler on the same object, so the
 * scaler is added first. CanvasHelper turns pixels into anchor fractions and reports changes
 * through static events, and its list of helpers is shared by all canvases.
 */
#include <gtest/gtest.h>

#include "../engine/ui/UiTestScene.h"
#include "core/CanvasHelper.h"
#include "core/CanvasScaleMatchModifier.h"
#include "engine/ui/CanvasScaler.h"

using namespace tunefall;
using tunefall::test::UiTestScene;

namespace {

// A match of 0 scales by the width and 1 by the height.
struct MatchCase {
    int width, height;
    float match;
};

class ScaleMatch : public ::testing::TestWithParam<MatchCase> {};

// The reference size is 9:16, as 640 * 16 / 9 is 1137.7778. Match starts at 0.5, which is neither
// expected result, so a modifier that did nothing would fail.
CanvasScaler* scalerOn(UiTestScene& ui) {
    auto* scaler = ui.canvasObject->addComponent<CanvasScaler>();
    scaler->setScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({640, 1137.7778f});
    scaler->setMatch(0.5f);
    return scaler;
}

}  // namespace

TEST_P(ScaleMatch, TallerThanNineBySixteenKeepsTheWidth) {
    const MatchCase c = GetParam();
    UiTestScene ui(c.width, c.height);
    CanvasScaler* scaler = scalerOn(ui);
    ui.canvasObject->addComponent<CanvasScaleMatchModifier>();
    // Read without stepping a frame, so the decision has to be made as the component is added.
    EXPECT_EQ(scaler->match(), c.match);
}

// Width over height is compared with 9/16 = 0.5625. At 1080x1800 it is 0.6, so the height is
// matched; at 1080x2400 it is 0.45, so the width is; the exact ratio counts as tall.
INSTANTIATE_TEST_SUITE_P(Screens, ScaleMatch,
                         ::testing::Values(MatchCase{1080, 1920, 0},  // exactly 9:16
                                           MatchCase{1080, 1800, 1}, MatchCase{1080, 2400, 0},
                                           MatchCase{1536, 2048, 1},  // tablet
                                           MatchCase{1920, 1080, 1}));

TEST(ScaleMatch, DecidesAgainWhenTheScreenChangesSize) {
    UiTestScene ui(1080, 1800);
    CanvasScaler* scaler = scalerOn(ui);
    ui.canvasObject->addComponent<CanvasScaleMatchModifier>();
    ASSERT_EQ(scaler->match(), 1);
    // Overwritten by hand to show that the modifier does not write its value again on each frame,
    // only after a change of size.
    scaler->setMatch(0.3f);
    ui.test.step();
    EXPECT_EQ(scaler->match(), 0.3f) << "the same screen: the decision stands";
    Screen::setSize(1080, 2400);
    ui.test.step();
    EXPECT_EQ(scaler->match(), 0) << "taller at the same width";
    Screen::setSize(2400, 1080);
    ui.test.step();
    EXPECT_EQ(scaler->match(), 1) << "turned to landscape";
}

namespace {

test::TestEngineOptions platform(bool phone) {
    test::TestEngineOptions options;
    options.mobilePlatform = phone;
    return options;
}

// A tall screen with 102 pixels cut off at the bottom and 2436 - 102 - 2244 = 90 at the top. The
// child starts out stretched over the whole canvas, so any inset seen later comes from the helper.
struct SafeArea : ::testing::Test {
    explicit SafeArea(bool phone = false) : ui(1125, 2436, platform(phone)) {
        Screen::setSafeArea({0, 102, 1125, 2244});
        safe = SceneObject::createUI("SafeArea", ui.canvasObject)->rectTransform();
        safe->setAnchorMin({0, 0});
        safe->setAnchorMax({1, 1});
        safe->setSizeDelta({0, 0});
    }
    UiTestScene ui;
    RectTransform* safe;
};

}  // namespace

TEST_F(SafeArea, AnchorsTheSafeAreaChildToTheScreensSafeArea) {
    ui.canvasObject->addComponent<CanvasHelper>();
    ui.test.step();
    EXPECT_NEAR(safe->anchorMin().x, 0, 1e-5);
    // The bottom edge is 102 / 2436 = 0.04187 and the top edge (102 + 2244) / 2436 = 0.96305.
    EXPECT_NEAR(safe->anchorMin().y, 0.04187f, 1e-5);
    EXPECT_NEAR(safe->anchorMax().x, 1, 1e-5);
    EXPECT_NEAR(safe->anchorMax().y, 0.96305f, 1e-5);
    EXPECT_NEAR(CanvasHelper::GetSafeAreaSize().y, 2244, 0.01f);
    EXPECT_NEAR(CanvasHelper::GetCanvasSize().y, 2436, 0.01f);
}

TEST_F(SafeArea, HoldsAtAnyCanvasScale) {
    auto* scaler = scalerOn(ui);
    // Matching the height makes one canvas unit about 2.14 pixels, so the area is converted back
    // to screen pixels before comparing; anchors are fractions and must not depend on that scale.
    scaler->setMatch(1);
    ui.canvasObject->addComponent<CanvasHelper>();
    ui.test.step();
    const Rect onScreen = screenBounds(objectToScreen(safe->sceneObject()), safe->rect());
    EXPECT_NEAR(onScreen.y, 102, 0.05f);
    EXPECT_NEAR(onScreen.height, 2244, 0.05f);
}

// TEST_F needs a fixture that can be built without arguments, so the phone variant passes the flag
// here.
struct PhoneSafeArea : SafeArea {
    PhoneSafeArea() : SafeArea(true) {}
};

TEST_F(PhoneSafeArea, FollowsSafeAreaAndOrientationChangesOnAPhone) {
    ui.canvasObject->addComponent<CanvasHelper>();
    int turns = 0;
    CanvasHelper::onOrientationChange->add([&] { ++turns; });
    ui.test.step();
    Screen::setSafeArea({0, 0, 1125, 2336});
    ui.test.step();
    EXPECT_NEAR(safe->anchorMin().y, 0, 1e-5);
    EXPECT_NEAR(safe->anchorMax().y, 2336.0f / 2436, 1e-5);
    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    ui.test.step();
    // Exactly one: neither the first frame nor the change of safe area may count as a turn.
    EXPECT_EQ(turns, 1);
    EXPECT_TRUE(*CanvasHelper::isLandscape);
}

TEST_F(SafeArea, OnADesktopOnlyTheResolutionIsWatched) {
    ui.canvasObject->addComponent<CanvasHelper>();
    int resizes = 0;
    CanvasHelper::onResolutionChange->add([&] { ++resizes; });
    ui.test.step();
    Screen::setSafeArea({0, 0, 1125, 2336});
    ui.test.step();
    EXPECT_NEAR(safe->anchorMin().y, 0.04187f, 1e-5);  // safe area not watched here
    Screen::setSize(2436, 1125);
    ui.test.step();
    // A second frame at the same size, so a helper that reported on each frame would count two.
    ui.test.step();
    EXPECT_EQ(resizes, 1);
    EXPECT_TRUE(*CanvasHelper::isLandscape);
}

TEST(CanvasHelperList, DestroyingTheFirstHelperHandsTheWatchingToTheNext) {
    UiTestScene ui(800, 1200);
    SceneObject* first = ui.canvasObject;
    first->addComponent<CanvasHelper>();
    SceneObject* second = SceneObject::createUI("Popups");
    second->addComponent<Canvas>();
    second->addComponent<CanvasHelper>();  // no "SafeArea" child: watches, anchors nothing
    int resizes = 0;
    CanvasHelper::onResolutionChange->add([&] { ++resizes; });
    ui.test.step();
    // The first helper has done the watching so far; the frame that follows lets its removal take
    // effect before the list is checked.
    Object::destroy(first);
    ui.test.step();
    ASSERT_EQ(CanvasHelper::helpers->size(), 1u);
    Screen::setSize(900, 1200);
    ui.test.step();
    // Zero would mean that nobody took over the watching. The canvas size must now come from the
    // remaining canvas.
    EXPECT_EQ(resizes, 1);
    EXPECT_NEAR(CanvasHelper::GetCanvasSize().x, 900, 0.01f);
}
