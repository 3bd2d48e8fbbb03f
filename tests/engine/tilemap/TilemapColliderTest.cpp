/*
 * Checks that the solid cells of a tile layer are merged into few boxes and that a moving body
 * meets those boxes as one wall. The merging is tested on its own by calling solidRectangles on a
 * Tilemap and comparing the result. The physics test then puts a TilemapCollider2D beside the
 * Tilemap, once its map is set, and drives a body against it step by step.
 */
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/tilemap/TiledMapFixture.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapCollider2D.h"

using namespace engine;
using namespace tunefall::test;

namespace {

constexpr std::uint32_t W = kWall;
constexpr std::uint32_t G = kGrass;

// Each Rect is x, y, width, height in cells, with y counted from the bottom, while the cells are
// listed from the top.
struct MergeCase {
    const char* name;
    int width, height;
    std::vector<std::uint32_t> cells;  // rows from the top, as Tiled
    std::vector<Rect> rectangles;      // from the bottom row up
};

class SolidCells : public ::testing::TestWithParam<MergeCase> {};

TEST_P(SolidCells, MergeIntoRectangles) {
    TestEngine test;
    writeTilesetImage(test);
    const MergeCase& c = GetParam();
    auto* tilemap = SceneObject::create("Walls")->addComponent<Tilemap>();
    tilemap->setMap(loadTiledMap(test, "walls", tiledMap(c.width, c.height, c.cells)), "Ground");
    // The vectors are compared element by element, so the order and number of boxes must match,
    // not just the area they cover.
    EXPECT_EQ(solidRectangles(*tilemap), c.rectangles);
}

// A run of walls along a row joins the row above only where that row has the same run. In the L
// shape the bottom run is 3 wide and the one above it 1 wide, so they stay two boxes; the square's
// two equal runs become one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolidCells,
    ::testing::Values(MergeCase{"NoneSolid", 2, 2, {G, G, G, 0}, {}},
                      MergeCase{"ARowIsOneBox", 4, 1, {W, W, W, G}, {{0, 0, 3, 1}}},
                      MergeCase{"ASquareIsOneBox", 2, 2, {W, W, W, W}, {{0, 0, 2, 2}}},
                      MergeCase{"AGapSplitsARow", 3, 1, {W, G, W}, {{0, 0, 1, 1}, {2, 0, 1, 1}}},
                      MergeCase{"AnLShapeIsTwoBoxes", 3, 2, {W, 0, 0, W, W, W}, {{0, 0, 3, 1}, {0, 1, 1, 1}}},
                      MergeCase{"ARoomsWalls",
                                4,
                                3,
                                {W, W, W, W, W, 0, 0, W, W, W, W, W},
                                {{0, 0, 4, 1}, {0, 1, 1, 1}, {3, 1, 1, 1}, {0, 2, 4, 1}}},
                      MergeCase{"AColumnIsOneBox", 1, 3, {W, W, W}, {{0, 0, 1, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The engine, test, comes from PhysicsScene, a base class, so it exists by the time the
// constructor body writes the image.
struct TilemapColliderTest : ::testing::Test, PhysicsScene {
    TilemapColliderTest() { writeTilesetImage(test); }
};

TEST_F(TilemapColliderTest, SolidTilesStopAWalkerAndTheWholeLayerIsOneContact) {
    // A wall column at x = 3 (cells 3, rows 0..3) in a 5 x 4 map at the origin.
    std::vector<std::uint32_t> cells(5 * 4, G);
    for (int row = 0; row < 4; ++row) cells[std::size_t(row) * 5 + 3] = W;
    SceneObject* walls = SceneObject::create("Walls");
    walls->addComponent<Tilemap>()->setMap(loadTiledMap(test, "room", tiledMap(5, 4, cells)), "Ground");
    walls->addComponent<TilemapCollider2D>();
    SceneObject* walker = body("Walker", {1.5f, 2});
    ContactLog& log = listen(walker);
    for (int i = 0; i < 60; ++i) {
        // Set anew before each step, since the wall takes the speed away; the walker keeps
        // pressing against it to the end.
        rigidbodyOf(walker).setVelocity({4, 0});
        stepPhysics();
    }
    // The wall's left face is at x = 3, so a walker reaching half a unit from its centre stops
    // just short of 2.5. The lower bound proves that it got to the wall.
    EXPECT_LT(walker->transform().position().x, 2.5f);
    EXPECT_GT(walker->transform().position().x, 2.45f);
    EXPECT_EQ(world().shapeCount(), 2u);  // the wall column and the walker
    EXPECT_EQ(log.heard.front(), "collision enter Walls");
    // Four separate cell boxes could give the walker more than one contact at a time; the merged
    // column gives one.
    EXPECT_EQ(world().contactCount(), 1u);
}

}  // namespace
