/*
 * Draws overlay canvases into a DrawList and checks the triangles, colours, clips and batches that
 * come out, without rendering a picture. The fixture owns one image of 200 x 100 pixels at (100,
 * 100), which a test configures before calling draw(). That call refills the list and returns its
 * total area and bounds, and the list itself stays available for closer checks until the next
 * draw.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRendering.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "UiTestScene.h"

using namespace engine;
using tunefall::test::UiTestScene;

namespace {

struct Geometry {
    float area = 0;
    Vec2 centroid;
    Rect bounds;
};

// Sums over the triangles, so overlapping ones count twice and an area that matches the shape also
// rules out doubled geometry. Without triangles the area is 0 and the bounds are meaningless, as
// they still hold the start values.
Geometry measure(const DrawList& list) {
    Geometry g;
    const auto v = list.vertices();
    const auto idx = list.indices();
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    // Comparing i + 2 with the size avoids subtracting from an unsigned count, which would wrap
    // around on an empty list.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        // Half the cross product of two edges. The absolute value makes the winding irrelevant:
        // each half of the 200 x 100 quad adds 10000.
        const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        g.area += area;
        g.centroid += (a + b + c) / 3 * area;
        for (Vec2 p : {a, b, c}) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    }
    // Skipped for an empty list, where it would divide by zero.
    if (g.area > 0) g.centroid = g.centroid / g.area;
    g.bounds = {low.x, low.y, high.x - low.x, high.y - low.y};
    return g;
}

void expectRectNear(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

struct ImageDrawing : ::testing::Test {
    UiTestScene ui;
    DrawList list;
    Image* image = nullptr;

    void SetUp() override { image = ui.image("Bar", {100, 100, 200, 100}); }
    Geometry draw() {
        // Keeps triangles of an earlier draw in the same test out of the measurement.
        list.clear();
        drawOverlayCanvases(ui.test.engine().scenes(), list);
        return measure(list);
    }
};

}  // namespace

TEST_F(ImageDrawing, UntexturedSimpleImageIsAColouredQuad) {
    image->setColor({1, 0, 0, 0.5f});
    ui.canvasObject->addComponent<CanvasGroup>()->setAlpha(0.5f);
    const Geometry g = draw();
    EXPECT_FLOAT_EQ(g.area, 200 * 100);
    EXPECT_EQ(g.bounds, (Rect{100, 100, 200, 100}));
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, nullptr);
    // The alpha of the group multiplies that of the image: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(list.vertices()[0].color.a, 0.25f);
}

TEST_F(ImageDrawing, HorizontalAndVerticalFillsCoverTheirFraction) {
    image->setType(Image::Type::Filled);
    image->setFillAmount(0.5f);
    EXPECT_EQ(draw().bounds, (Rect{100, 100, 100, 100}));
    // Fills from the right end, so the half that stays runs from x = 200 to 300.
    image->setFillOrigin(1);
    EXPECT_EQ(draw().bounds, (Rect{200, 100, 100, 100}));
    // The texture is cut along with the shape and not squeezed into it: the right half starts at u
    // = 0.5.
    EXPECT_FLOAT_EQ(list.vertices()[0].uv.x, 0.5f);
    image->setFillMethod(Image::FillMethod::Vertical);
    image->setFillOrigin(0);
    image->setFillAmount(0.25f);
    EXPECT_EQ(draw().bounds, (Rect{100, 100, 200, 25}));
    image->setFillAmount(0);
    draw();
    // Looks at the indices, since the bounds say nothing when no triangle was drawn.
    EXPECT_TRUE(list.indices().empty());
}

TEST_F(ImageDrawing, RadialFillSweepsFromItsOriginInTheChosenDirection) {
    image->setType(Image::Type::Filled);
    image->setFillMethod(Image::FillMethod::Radial360);
    image->setFillAmount(0.25f);
    // From the bottom, clockwise: the bottom-left quarter.
    Geometry g = draw();
    EXPECT_NEAR(g.area, 200 * 100 / 4, 0.5f);
    expectRectNear(g.bounds, Rect{100, 100, 100, 50});
    image->setFillClockwise(false);  // counter-clockwise: the bottom-right quarter
    g = draw();
    expectRectNear(g.bounds, Rect{200, 100, 100, 50});
    image->setFillOrigin(2);
    image->setFillAmount(0.5f);  // from the top, counter-clockwise: the left half
    g = draw();
    EXPECT_NEAR(g.area, 200 * 100 / 2, 0.5f);
    expectRectNear(g.bounds, Rect{100, 100, 100, 100});
    // Angles follow the rectangle's proportions: five eighths end on a corner's diagonal.
    image->setFillAmount(0.625f);
    // One half plus half a quarter: 10000 + 2500 = 12500. With true angles the last eighth would
    // end at 45 degrees, short of the corner, and add just 1250.
    EXPECT_NEAR(draw().area, 200 * 100 * 0.625f, 1.0f);
}

TEST_F(ImageDrawing, MasksClipAndOverlaysDrawBySortingOrder) {
    image->sceneObject().addComponent<RectMask2D>();
    // Much larger than its masked parent. The clip travels with the batch and the vertices need
    // not be cut.
    ui.image("Inside", {150, 150, 500, 500}, &image->sceneObject());
    SceneObject* top = SceneObject::createUI("Top");
    // Below the default order of the fixture's canvas, so this canvas is drawn first although it
    // was created last.
    top->addComponent<Canvas>()->setSortingOrder(-1);
    auto* raw = SceneObject::createUI("Back", top)->addComponent<RawImage>();
    raw->rectTransform()->setSizeDelta({10, 10});
    draw();
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_FALSE(list.batches()[0].clip.has_value());  // the lower sorting order first
    EXPECT_EQ(list.batches()[1].clip, (Rect{100, 100, 200, 100}));
    // Two quads of six indices: Bar and Inside share a batch because they have the same clip and
    // no texture. The mask therefore applies to the image that carries it as well.
    EXPECT_EQ(list.batches()[1].indexCount, 12u);
}
