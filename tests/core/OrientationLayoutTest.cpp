/*
 * Turns one rectangle from a tall screen to a wide one and back, checking that OrientationLayout
 * applies its wide placement and then restores the placement the rectangle had before. Each resize
 * is followed by a step before any value is read.
 */
#include "core/OrientationLayout.h"

#include <gtest/gtest.h>

#include "../engine/ui/UiTestScene.h"

using namespace tunefall;
using tunefall::test::UiTestScene;

TEST(OrientationLayout, TheRectTakesItsWidePlacementOnAWideScreenAndItsOwnBackOnATallOne) {
    UiTestScene ui(1080, 1920);
    engine::RectTransform* rect = engine::SceneObject::createUI("Place", ui.canvasObject)->rectTransform();
    rect->setAnchorMin({0.5f, 0});
    rect->setAnchorMax({0.5f, 0});
    rect->setPivot({0.5f, 0});
    rect->setSizeDelta({480, 128});
    rect->setAnchoredPosition({0, 178});
    auto* layout = rect->sceneObject().addComponent<OrientationLayout>();
    // The pairs are anchor minimum, anchor maximum, pivot, size and position. Each differs from
    // the tall values set above, so a part left unswitched would show.
    layout->wide = {{0.8f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.5f}, {480, 160}, {0, -40}};

    ui.test.step();
    EXPECT_EQ(rect->anchorMin().y, 0);
    EXPECT_EQ(rect->anchoredPosition().y, 178);

    engine::Screen::setSize(1920, 1080);
    ui.test.step();
    EXPECT_EQ(rect->anchorMin().x, 0.8f);
    EXPECT_EQ(rect->anchorMax().y, 0.5f);
    EXPECT_EQ(rect->pivot().y, 0.5f);
    EXPECT_EQ(rect->sizeDelta().y, 160);
    EXPECT_EQ(rect->anchoredPosition().y, -40);

    engine::Screen::setSize(1080, 1920);
    ui.test.step();
    EXPECT_EQ(rect->anchorMin().x, 0.5f);
    EXPECT_EQ(rect->pivot().y, 0);
    EXPECT_EQ(rect->sizeDelta().y, 128);
    EXPECT_EQ(rect->anchoredPosition().y, 178);
}
