/*
 * Checks that the banner area takes the height of the banner and that the listed rects give way to
 * it. The static heightDevideWidth holds the banner's height as a share of its width. BannerArea
 * picks up a new value while the engine steps, sizes its strip and lowers the top edges of the
 * rects in listReposition. The tests therefore set the ratio, step, and only then read the layout.
 */
#include "services/BannerArea.h"

#include <gtest/gtest.h>

#include "../engine/ui/UiTestScene.h"

using namespace tunefall;
using tunefall::test::UiTestScene;

namespace {

// A 540-unit-wide canvas with the area strip at its top and two panels that
// must stay below the banner: one stretched over the canvas, one anchored to
// its top edge.
struct BannerLayout : ::testing::Test {
    // The area is made before the panels, and the drawing order test depends on that.
    BannerLayout() {
        engine::SceneObject* areaObject = engine::SceneObject::createUI("BannerArea", ui.canvasObject);
        area = areaObject->rectTransform();
        area->setAnchorMin({0, 1});
        area->setAnchorMax({1, 1});
        area->setPivot({0.5f, 1});
        // Anchored and pivoted at the top edge, the strip grows downwards and is as wide as the
        // canvas. The height of 80 is a leftover for the first frame to replace.
        area->setSizeDelta({0, 80});
        content = panel("Content", {0, 0}, {1, 1}, {0.5f, 0.5f});
        header = panel("Header", {0, 1}, {1, 1}, {0.5f, 1});
        // 20 units narrower than the canvas and centred, so its left edge is at x = 10. Hanging
        // from the top with height 120, its lower edge is at y = -120.
        header->setSizeDelta({-20, 120});
        banner = areaObject->addComponent<BannerArea>();
        banner->listReposition = {content, header};
    }
    engine::RectTransform* panel(const char* name, engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 pivot) {
        engine::RectTransform* rect = engine::SceneObject::createUI(name, ui.canvasObject)->rectTransform();
        rect->setAnchorMin(anchorMin);
        rect->setAnchorMax(anchorMax);
        rect->setPivot(pivot);
        // No size beyond the anchors, so the rect fills exactly the box they span.
        rect->setSizeDelta({0, 0});
        return rect;
    }
    float areaHeight() const { return area->rect().height; }
    // offsetMax is measured upwards from the upper anchor, hence the minus. It is the distance
    // from the canvas top only for rects whose upper anchor is at y = 1, as both panels' are.
    float topEdgeBelowCanvasTop(const engine::RectTransform& rect) const { return -rect.offsetMax().y; }

    UiTestScene ui{540, 960};
    engine::RectTransform* area = nullptr;
    engine::RectTransform* content = nullptr;
    engine::RectTransform* header = nullptr;
    BannerArea* banner = nullptr;
};

}  // namespace

TEST_F(BannerLayout, TheAreaReachesTheBannersEdgeAndTheListedRectsMoveBelowIt) {
    ui.test.step();
    BannerArea::heightDevideWidth = 50.0f / 320.0f;  // a 320x50 banner as wide as the screen
    ui.test.step();
    // 540 * 50 / 320 = 84.375. The header keeps its lower edge at -120 and so shrinks from 120 to
    // 35.625.
    const float bannerHeight = 540 * 50.0f / 320.0f;
    EXPECT_FLOAT_EQ(areaHeight(), bannerHeight);
    EXPECT_FLOAT_EQ(topEdgeBelowCanvasTop(*content), bannerHeight);
    EXPECT_FLOAT_EQ(content->offsetMin().y, 0) << "the bottom edge stays";
    EXPECT_FLOAT_EQ(topEdgeBelowCanvasTop(*header), bannerHeight);
    EXPECT_FLOAT_EQ(header->offsetMin().y, -120) << "the header's lower edge stays";
    EXPECT_FLOAT_EQ(header->offsetMin().x, 10) << "x is kept";
    EXPECT_EQ(banner->appliedRatio, *BannerArea::heightDevideWidth);
}

TEST_F(BannerLayout, AScreenTurnedToLandscapeLaysTheAreaOutForTheWiderCanvas) {
    BannerArea::heightDevideWidth = 50.0f / 320.0f;
    ui.test.step(2);
    EXPECT_FLOAT_EQ(areaHeight(), 540 * 50.0f / 320.0f);
    // The ratio stays as it was, so the new canvas width alone must bring on a new layout: 960 *
    // 50 / 320 = 150.
    engine::Screen::setSize(960, 540);
    ui.test.step(2);
    const float turned = 960 * 50.0f / 320.0f;
    EXPECT_FLOAT_EQ(areaHeight(), turned) << "the same banner shape across a wider canvas";
    EXPECT_FLOAT_EQ(topEdgeBelowCanvasTop(*content), turned);
    EXPECT_FLOAT_EQ(topEdgeBelowCanvasTop(*header), turned);
}

TEST_F(BannerLayout, AHiddenBannerLeavesTheAreaItsOffsetAndTheRectsAtTheTop) {
    area->setAnchoredPosition({0, 12});  // the strip starts above the canvas
    BannerArea::heightDevideWidth = 0.2f;
    ui.test.step(2);
    // The banner reaches 540 * 0.2 = 108 below the canvas top and the strip starts 12 above it, so
    // the strip is 120 high.
    EXPECT_FLOAT_EQ(areaHeight(), 540 * 0.2f + 12);
    BannerArea::heightDevideWidth = 0;
    ui.test.step();
    EXPECT_FLOAT_EQ(areaHeight(), 12);
    EXPECT_FLOAT_EQ(content->offsetMax().y, 0);
    EXPECT_FLOAT_EQ(header->offsetMax().y, 0);
}

TEST_F(BannerLayout, TheFirstFrameAppliesAndUnchangedRatiosLeaveHandMadeChangesAlone) {
    ui.test.step();
    EXPECT_EQ(banner->appliedRatio, 0);
    // The ratio is 0 from the start, yet the strip went from 80 to 0: the first frame lays out
    // without waiting for a change.
    EXPECT_FLOAT_EQ(areaHeight(), 0);
    content->setOffsetMax({0, -33});
    ui.test.step(3);
    // A layout in every frame would have put this back to 0.
    EXPECT_FLOAT_EQ(content->offsetMax().y, -33);
}

TEST_F(BannerLayout, TheAreaIsDrawnAboveItsSiblingsAndShowsAndHides) {
    engine::SceneObject& canvas = *ui.canvasObject;
    EXPECT_EQ(canvas.child(canvas.childCount() - 1), &area->sceneObject()) << "made first, moved last";
    engine::SceneObject* later = engine::SceneObject::createUI("BannerArea2", &canvas);
    later->addComponent<BannerArea>();
    // The static reference follows the newest area, while Hide() and Show() below act on the
    // object of the area they are called on.
    EXPECT_EQ(BannerArea::ins->get(), later->getComponent<BannerArea>());
    banner->Hide();
    EXPECT_FALSE(area->sceneObject().activeSelf());
    banner->Show();
    EXPECT_TRUE(area->sceneObject().activeSelf());
}
