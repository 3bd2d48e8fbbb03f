/*
 * Checks how a DrawList trims quads against its viewport before they become vertices. Each test
 * fills a list directly, with no engine or renderer, then reads positions and uvs back from the
 * vertices. Quads with upright edges are cut, with their uvs moved in proportion; a quad wholly
 * outside leaves no vertices, and a turned one goes through unchanged.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/render/DrawList.h"

using namespace engine;

namespace {

constexpr Rect kScreen{0, 0, 100, 50};

// Corners run bottom-left, bottom-right, top-right, top-left, so vertices 0 and 2 are opposite
// corners and pin down the whole rectangle.
std::array<Vec2, 4> cornersOf(Rect r) { return {{{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}}}; }

TEST(DrawList, AQuadReachingOffScreenIsCutToTheViewportWithItsTexture) {
    DrawList list;
    list.setViewport(kScreen);
    // 300 wide from -100: the middle third is on screen; texture u 0..1 along it.
    list.addQuad(nullptr, cornersOf({-100, 10, 300, 20}), {0, 0, 1, 1}, Color::white());
    ASSERT_EQ(list.vertices().size(), 4u);
    const DrawVertex& bottomLeft = list.vertices()[0];
    const DrawVertex& topRight = list.vertices()[2];
    EXPECT_EQ(bottomLeft.position, (Vec2{0, 10}));
    EXPECT_EQ(topRight.position, (Vec2{100, 30}));
    EXPECT_FLOAT_EQ(bottomLeft.uv.x, 1.0f / 3);
    EXPECT_FLOAT_EQ(topRight.uv.x, 2.0f / 3);
    EXPECT_FLOAT_EQ(bottomLeft.uv.y, 0);
    EXPECT_FLOAT_EQ(topRight.uv.y, 1);
}

TEST(DrawList, AMirroredQuadKeepsItsTextureTheRightWayRound) {
    DrawList list;
    list.setViewport(kScreen);
    // Left and right swapped (a sprite with a negative x scale), reaching 50 past the right edge.
    list.addQuad(nullptr, {{{150, 0}, {50, 0}, {50, 10}, {150, 10}}}, {0, 0, 1, 1}, Color::white());
    ASSERT_EQ(list.vertices().size(), 4u);
    // Half of the quad's width, 50..100, is visible. Corner 0 moves from x 150 to 100 and its u
    // from 0 to 0.5; corner 1 is inside and keeps u 1.
    EXPECT_EQ(list.vertices()[0].position.x, 100);
    EXPECT_FLOAT_EQ(list.vertices()[0].uv.x, 0.5f);
    EXPECT_EQ(list.vertices()[1].position.x, 50);
    EXPECT_FLOAT_EQ(list.vertices()[1].uv.x, 1);
}

TEST(DrawList, QuadsOffScreenAreDroppedAndTurnedOnesKeptWhole) {
    DrawList list;
    list.setViewport(kScreen);
    list.addQuad(nullptr, cornersOf({200, 0, 10, 10}), {0, 0, 1, 1}, Color::white());
    EXPECT_TRUE(list.vertices().empty());
    // Crosses the left and bottom edges of the viewport, yet its corners stay where they are.
    const std::array<Vec2, 4> turned{{{-20, 0}, {0, -20}, {20, 0}, {0, 20}}};
    list.addQuad(nullptr, turned, {0, 0, 1, 1}, Color::white());
    ASSERT_EQ(list.vertices().size(), 4u);
    EXPECT_EQ(list.vertices()[0].position, turned[0]);
    DrawList whole;
    whole.addQuad(nullptr, cornersOf({-100, 10, 300, 20}), {0, 0, 1, 1}, Color::white());
    EXPECT_EQ(whole.vertices()[0].position, (Vec2{-100, 10})) << "without a viewport nothing is cut";
}

}  // namespace
