/*
 * Checks how a canvas scale factor is derived from the screen size and where rects under a canvas
 * land in screen pixels. A test builds a UiTestScene for one screen, configures a scaler or a
 * parent object, runs a layout pass and then measures objects through onScreen(). The pass must
 * come between changing the scaler or screen and reading the scale, because the factor is applied
 * during layout. Expected rects are in pixels with y growing upwards, while sizes set on
 * RectTransforms are in canvas units.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "UiTestScene.h"

using namespace engine;
using tunefall::test::UiTestScene;

namespace {

// The screen size, the blend weight (0 follows the width, 1 the height) and the expected factor
// against the 1080 x 1920 reference.
struct ScalerCase {
    int width, height;
    float match;
    float scale;
};

class ScalerMatch : public ::testing::TestWithParam<ScalerCase> {};

void expectRectNear(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

// The result is an axis-aligned box, so a rotation that leaked into the object would show up as a
// changed rect. The object must have a RectTransform.
Rect onScreen(const SceneObject& object) { return screenBounds(objectToScreen(object), object.rectTransform()->rect()); }

// Forces the layout before returning, so callers can read the scale factor at once.
CanvasScaler* scaleWithScreen(UiTestScene& ui, float match) {
    auto* scaler = ui.canvasObject->addComponent<CanvasScaler>();
    scaler->setScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({1080, 1920});
    scaler->setMatch(match);
    Canvas::forceUpdateCanvases();
    return scaler;
}

}  // namespace

TEST_P(ScalerMatch, BlendsWidthAndHeightRatiosInLogSpace) {
    const ScalerCase c = GetParam();
    UiTestScene ui(c.width, c.height);
    scaleWithScreen(ui, c.match);
    EXPECT_NEAR(ui.canvas->scaleFactor(), c.scale, 1e-3f);
    const Rect canvasRect = ui.canvasObject->rectTransform()->rect();
    // Canvas units times the factor give pixels: 2400 pixels at 1.25 are 1920 units. The tolerance
    // leaves room for the rounded factors in the table.
    EXPECT_NEAR(canvasRect.width, c.width / c.scale, 0.05f);
    EXPECT_NEAR(canvasRect.height, c.height / c.scale, 0.05f);
    // The canvas always covers exactly the screen.
    expectRectNear(onScreen(*ui.canvasObject), {0, 0, float(c.width), float(c.height)});
}

// In log space the two ratios multiply: 1920 x 1080 at 0.5 gives sqrt(1.77778 * 0.5625) = 1, where
// a plain average would give about 1.17.
INSTANTIATE_TEST_SUITE_P(Screens, ScalerMatch,
                         ::testing::Values(ScalerCase{1080, 1920, 0.5f, 1.0f},
                                           ScalerCase{1080, 2400, 0.0f, 1.0f},
                                           ScalerCase{1080, 2400, 1.0f, 1.25f},
                                           ScalerCase{1080, 2400, 0.5f, 1.11803f},   // sqrt(1.25)
                                           ScalerCase{1080, 1800, 0.5f, 0.968246f},  // sqrt(0.9375)
                                           ScalerCase{1920, 1080, 0.0f, 1.77778f},
                                           ScalerCase{1920, 1080, 1.0f, 0.5625f},
                                           ScalerCase{1920, 1080, 0.5f, 1.0f}));

TEST(CanvasLayout, AnchoredHeaderFollowsTheScreenAndTheScale) {
    UiTestScene ui(1080, 2400);
    scaleWithScreen(ui, 1);  // scale 1.25: the canvas is 864 x 1920 units
    SceneObject* header = SceneObject::createUI("Header", ui.canvasObject);
    RectTransform* rect = header->rectTransform();
    // Stretched along the top edge, so the x of sizeDelta is added to the canvas width: 864 - 40 =
    // 824 units, or 1030 pixels, with 20 units (25 pixels) free on either side.
    rect->setAnchorMin({0, 1});
    rect->setAnchorMax({1, 1});
    rect->setPivot({0.5f, 1});
    rect->setSizeDelta({-40, 200});
    expectRectNear(onScreen(*header), {25, 2150, 1030, 250});

    Screen::setSize(1920, 1080);  // the phone turns; the next layout follows
    Canvas::forceUpdateCanvases();
    EXPECT_NEAR(ui.canvas->scaleFactor(), 0.5625f, 1e-4f);
    expectRectNear(onScreen(*header), {11.25f, 1080 - 112.5f, 1920 - 22.5f, 112.5f});
}

TEST(CanvasLayout, ConstantPixelSizeUsesTheScaleFactor) {
    UiTestScene ui(1080, 1920);
    auto* scaler = ui.canvasObject->addComponent<CanvasScaler>();
    scaler->setScaleFactor(2);
    ui.test.step();
    EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 2);
    SceneObject* box = SceneObject::createUI("Box", ui.canvasObject);
    // Centred by default: 100 x 50 units at factor 2 cover 200 x 100 pixels around (540, 960).
    box->rectTransform()->setSizeDelta({100, 50});
    expectRectNear(onScreen(*box), {540 - 100, 960 - 50, 200, 100});
}

TEST(CanvasUnderAParent, AScaledTurnedParentDoesNotMoveOrResizeAScreenCanvas) {
    UiTestScene ui(1080, 1920);
    SceneObject* stage = SceneObject::create("Stage");
    // Scale, rotation and position are all non-trivial, so inheriting any of them would move or
    // enlarge the measured boxes.
    stage->transform().setLocalScale({1.25f, 1.25f, 1});
    stage->transform().setLocalRotation(30);
    stage->transform().setPosition({3, -2, 0});
    SceneObject* overlay = SceneObject::createUI("Overlay", stage);
    overlay->addComponent<Canvas>();
    SceneObject* box = SceneObject::createUI("Box", overlay);
    ui.place(*box->rectTransform(), {100, 200, 300, 400}, overlay);
    Canvas::forceUpdateCanvases();
    expectRectNear(onScreen(*overlay), {0, 0, 1080, 1920});
    expectRectNear(onScreen(*box), {100, 200, 300, 400});
}
