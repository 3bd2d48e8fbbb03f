/*
 * Checks what a TilemapRenderer adds to the frame's draw list: how many quads, where their corners
 * fall, and which part of the texture and what opacity they carry. Each test adds a camera, puts a
 * Tilemap and its renderer on an object, and draws one or more frames. It then reads the vertices,
 * four to a quad, so no pixels are compared.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/render/RenderTestScene.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TiledMapFixture.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapRenderer.h"

using namespace engine;
using namespace tunefall::test;

namespace {

struct TilemapRendererTest : ::testing::Test {
    TestEngine test;
    TilemapRendererTest() { writeTilesetImage(test); }

    // A map of grass everywhere, its object at `position`.
    TilemapRenderer* grassField(int width, int height, Vec3 position = {}) {
        auto map =
            loadTiledMap(test, "field", tiledMap(width, height, std::vector<std::uint32_t>(width * height, kGrass)));
        SceneObject* object = SceneObject::create("Field");
        object->transform().setPosition(position);
        object->addComponent<Tilemap>()->setMap(map, "Ground");
        return object->addComponent<TilemapRenderer>();
    }

    // Renders the scene as it stands now. The result refers to the renderer's last frame, so read
    // what is needed from it before drawing again.
    const DrawList& draw() {
        test.engine().renderer().renderFrame(test.engine().scenes());
        return test.engine().renderer().lastFrame();
    }
    // Counts every quad in the frame, not just the map's, so the tests keep anything else that
    // draws out of the scene.
    static std::size_t quads(const DrawList& list) { return list.vertices().size() / 4; }
};

TEST_F(TilemapRendererTest, OnlyTheCellsInViewAreDrawnWhateverTheMapsSize) {
    // 100 pixels a unit on 540 x 960: the view is 5.4 x 9.6 units around the camera.
    addCamera({50.5f, 50.5f, -10});
    grassField(200, 200);
    // Across, 50.5 plus or minus 2.7 is 47.8 to 53.2; up, 50.5 plus or minus 4.8 is 45.7 to 55.3.
    // Cells partly in view count, which gives 77 of the map's 40000.
    const std::size_t large = quads(draw());
    // Cells 47..53 across (7) and 45..55 up (11).
    EXPECT_EQ(large, 7u * 11u);
}

TEST_F(TilemapRendererTest, AMapOutOfViewDrawsNothingAndAMapSmallerThanTheViewDrawsAllOfIt) {
    addCamera({0, 0, -10});
    // Shifted by half its size, the map is centred on the camera and spans 3 x 2 units, well
    // inside the view.
    TilemapRenderer* field = grassField(3, 2, {-1.5f, -1, 0});
    EXPECT_EQ(quads(draw()), 6u);
    // The view ends at x = 2.7. Moving the same object shows that the cells in view are worked out
    // again for each frame.
    field->transform().setPosition({40, 0, 0});
    EXPECT_EQ(quads(draw()), 0u);
}

TEST_F(TilemapRendererTest, NeighbouringCellsShareTheirCornersExactly) {
    // These positions put the map's left edge 0.983 units left of the camera, or 98.3 pixels, so
    // the corners reach whole pixels only by rounding.
    addCamera({0.37f, 0.21f, -10});
    grassField(2, 1, {-0.613f, -0.5f, 0});
    const DrawList& list = draw();
    ASSERT_EQ(quads(list), 2u);
    const auto left = quadCorners(list, 0);
    const auto right = quadCorners(list, 1);
    // Compared exactly, not nearly: the smallest difference between neighbours could show as a
    // seam.
    EXPECT_EQ(left[1], right[0]);  // bottom-right of the left one, bottom-left of the right one
    EXPECT_EQ(left[2], right[3]);
    // Rounding must not stretch or shrink a cell.
    EXPECT_FLOAT_EQ(left[1].x - left[0].x, kPixelsPerWorldUnit);
    for (const Vec2& corner : left) {
        EXPECT_EQ(corner.x, std::round(corner.x)) << "corners fall on whole pixels";
        EXPECT_EQ(corner.y, std::round(corner.y));
    }
}

TEST_F(TilemapRendererTest, CellsShowTheirTilesPictureWithTiledsFlips) {
    addCamera({0.5f, 0.5f, -10});
    // The flip is a bit set on top of the gid, so loading has to split the two before it can find
    // the tile.
    const std::uint32_t flippedWall = kWall | TiledMap::kFlipHorizontal;
    auto map = loadTiledMap(test, "one", tiledMap(1, 1, {flippedWall}));
    SceneObject* object = SceneObject::create("One");
    object->addComponent<Tilemap>()->setMap(map, "Ground");
    object->addComponent<TilemapRenderer>();
    const DrawList& list = draw();
    ASSERT_EQ(quads(list), 1u);
    const DrawVertex& first = list.vertices()[0];  // the texture's bottom-left corner
    // Wall is the second tile of the top row: x from 16 to 32 of 64, y from 16 to 32 of 32.
    EXPECT_NEAR(first.uv.x, 0.25f, 1e-3);
    // v counts from the bottom, so the top row of tiles starts at 16 / 32. The tolerance is well
    // below one texel, 1 / 64 across.
    EXPECT_NEAR(first.uv.y, 0.5f, 1e-3);
    // Flipped horizontally, the texture's left edge is drawn on the cell's right.
    const auto corners = quadCorners(list, 0);
    // The flip swaps the corners' positions and leaves the texture coordinates as they were.
    EXPECT_GT(corners[0].x, corners[1].x);
}

TEST_F(TilemapRendererTest, AHiddenLayerDrawsNothingAndOpacityFadesTheCells) {
    addCamera({0.5f, 0.5f, -10});
    nlohmann::json document = tiledMap(1, 1, {kGrass});
    document["layers"][0]["opacity"] = 0.5;
    auto faded = loadTiledMap(test, "faded", document);
    // The document still has its opacity of 0.5, so only the visible flag can keep this layer out.
    // The new name makes it a separate asset from the map already loaded.
    document["layers"][0]["visible"] = false;
    auto hidden = loadTiledMap(test, "hidden", document);
    SceneObject* a = SceneObject::create("Faded");
    a->addComponent<Tilemap>()->setMap(faded, "Ground");
    a->addComponent<TilemapRenderer>();
    SceneObject* b = SceneObject::create("Hidden");
    b->addComponent<Tilemap>()->setMap(hidden, "Ground");
    b->addComponent<TilemapRenderer>();
    const DrawList& list = draw();
    // Both objects stand at the origin, in view, so a single quad means the hidden one added none.
    ASSERT_EQ(quads(list), 1u);
    EXPECT_FLOAT_EQ(quadColors(list)[0].a, 0.5f);
}

}  // namespace
