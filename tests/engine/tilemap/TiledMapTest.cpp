/*
 * Loads Tiled maps from JSON and checks what comes out, both in the TiledMap itself and in a
 * Tilemap that shows one of its layers. The fixture's helpers build a good document, a test may
 * edit it, and loadTiledMap writes it into the test's assets and reads it back through Resources.
 * Spoiled documents take the same path, and must load as null with a log line that tells what was
 * wrong. The tileset image has to be among the assets before a map that names it is loaded, so it
 * is written first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/object/SceneObject.h"
#include "engine/tilemap/TiledMapFixture.h"
#include "engine/tilemap/Tilemap.h"

using namespace engine;
using nlohmann::json;
using namespace tunefall::test;

namespace {

// The constructor writes the image ahead of every test body, because a map whose tileset image is
// absent is refused (see the MissingImage case).
struct TiledMapTest : ::testing::Test {
    TestEngine test;
    TiledMapTest() { writeTilesetImage(test); }

    // The layer is chosen by name. A name the map does not have still gives a Tilemap that can be
    // queried: it has width 0 and no tiles.
    Tilemap* place(std::shared_ptr<const TiledMap> map, const std::string& layer = "Ground") {
        auto* tilemap = SceneObject::create("Map")->addComponent<Tilemap>();
        tilemap->setMap(std::move(map), layer);
        return tilemap;
    }
};

TEST_F(TiledMapTest, CellsCountRowsFromTheBottomAsTheWorldDoes) {
    // Top row: grass, wall, empty; bottom row: water, empty, grass.
    auto map = loadTiledMap(test, "small", tiledMap(3, 2, {kGrass, kWall, 0, kWater, 0, kGrass}));
    ASSERT_NE(map, nullptr);
    Tilemap* tilemap = place(map);
    EXPECT_EQ(tilemap->width(), 3);
    EXPECT_EQ(tilemap->height(), 2);
    // frameAt gives an index into the map's frames, not a gid, so frame() has to turn it into the
    // tile's record. The file's row r lands at y = height - 1 - r: the first row of two is y = 1,
    // and the water that opens the second row is at y = 0.
    EXPECT_EQ(tilemap->frame(tilemap->frameAt(0, 1)).gid, kGrass);
    EXPECT_EQ(tilemap->frame(tilemap->frameAt(1, 1)).gid, kWall);
    EXPECT_EQ(tilemap->frame(tilemap->frameAt(0, 0)).gid, kWater);
    // Cell (2, 1) lies inside the map but holds gid 0; the two cells after it lie outside the
    // columns 0 to 2. All three count as having no tile.
    EXPECT_FALSE(tilemap->hasTile(2, 1));
    EXPECT_FALSE(tilemap->hasTile(3, 0));
    EXPECT_FALSE(tilemap->hasTile(-1, 0));
    // Solidity comes from the tileset's "solid" property on tile id 1, which is gid 2 because the
    // tileset's first gid is 1.
    EXPECT_TRUE(tilemap->frame(tilemap->frameAt(1, 1)).solid);
    EXPECT_FALSE(tilemap->frame(tilemap->frameAt(0, 1)).solid);
}

TEST_F(TiledMapTest, CompressedBoundsHoldOnlyTheCellsWithTiles) {
    std::vector<std::uint32_t> cells(6 * 5, 0);
    cells[1 * 6 + 2] = kGrass;  // row 1 from the top, column 2
    cells[3 * 6 + 4] = kGrass;  // row 3 from the top, column 4
    Tilemap* tilemap = place(loadTiledMap(test, "sparse", tiledMap(6, 5, cells)));
    // The upper ends are exclusive, so a whole 6 x 5 map is 0, 0 to 6, 5.
    EXPECT_EQ(tilemap->cellBounds(), (CellBounds{0, 0, 6, 5}));
    tilemap->compressBounds();
    // Of 5 rows, row 1 from the top is y = 3 and row 3 is y = 1. The tiles therefore span columns
    // 2 to 4 and rows 1 to 3, and the exclusive ends are 5 and 4.
    EXPECT_EQ(tilemap->cellBounds(), (CellBounds{2, 1, 5, 4}));
    // A Rect holds a position and a size, not two ends: 5 - 2 = 3 wide and 4 - 1 = 3 high, at one
    // unit a cell.
    EXPECT_EQ(tilemap->localBounds(), (Rect{2, 1, 3, 3}));
}

TEST_F(TiledMapTest, TheKindOfATileIsReadUnderTypeAndUnderClass) {
    json document = tiledMap(1, 1, {kWall});
    // With "type" gone, only "class" can supply the kind.
    document["tilesets"][0]["tiles"][0].erase("type");
    document["tilesets"][0]["tiles"][0]["class"] = "wall";
    auto map = loadTiledMap(test, "newer", document);
    ASSERT_NE(map, nullptr);
    // tileTypes is indexed by the id within the tileset, so the wall is entry 1 although its gid
    // is 2.
    EXPECT_EQ(map->tilesets[0].tileTypes[1], "wall");
    EXPECT_EQ(loadTiledMap(test, "older", tiledMap(1, 1, {kWall}))->tilesets[0].tileTypes[1], "wall");
}

TEST_F(TiledMapTest, ObjectLayersAreSkippedAndLayerPropertiesKept) {
    json document = tiledMap(1, 1, {kGrass});
    // Added after "Ground", so index 0 is still the tile layer that gets the property below.
    document["layers"].push_back({{"type", "objectgroup"}, {"name", "Notes"}, {"objects", json::array()}});
    document["layers"][0]["properties"] = {{{"name", "sortingOrder"}, {"type", "int"}, {"value", 3}}};
    auto map = loadTiledMap(test, "notes", document);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->layers.size(), 1u);
    EXPECT_EQ(map->layers[0].properties.at("sortingOrder"), TiledProperty(3));
}

TEST_F(TiledMapTest, AMissingLayerIsReportedOnceAndHoldsNothing) {
    Tilemap* tilemap = place(loadTiledMap(test, "small", tiledMap(1, 1, {kGrass})), "Roof");
    EXPECT_FALSE(tilemap->hasTile(0, 0));
    EXPECT_EQ(tilemap->width(), 0);
    // Exactly one line, although the tilemap was queried twice after the layer was found missing.
    EXPECT_EQ(test.logs().count(LogLevel::Error, {"no layer 'Roof'"}), 1);
}

// One way to break a good map: spoil edits the document in place, and error is a part of the
// expected log text, often the JSON pointer of the bad value. The name becomes part of the test's
// name, so it must be unique and hold only letters, digits and underscores.
struct BadMapCase {
    const char* name;
    std::function<void(json&)> spoil;
    const char* error;
};

class BadTiledMap : public ::testing::TestWithParam<BadMapCase> {};

// The document is valid until spoil runs, so the refusal comes from that one edit. The reason and
// the map's path are looked for separately in the log.
TEST_P(BadTiledMap, IsRefusedWithItsPathAndLoadsAsNone) {
    TestEngine test;
    writeTilesetImage(test);
    json document = tiledMap(2, 2, {kGrass, kWall, kWater, 0});
    GetParam().spoil(document);
    EXPECT_EQ(loadTiledMap(test, "bad", document), nullptr);
    EXPECT_TRUE(test.loggedContaining(GetParam().error)) << "expected an error containing: " << GetParam().error;
    EXPECT_TRUE(test.loggedContaining("Tile map not loaded :: maps/bad"));
}

// The limits follow from the fixture's tileset of 8 tiles starting at gid 1: gids 1 to 8 and ids 0
// to 7 exist, so gid 9 and id 8 are the first past the end. Eight columns of 16 pixels need 128,
// but the image is 64 wide.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTiledMap,
    ::testing::Values(
        BadMapCase{"Isometric", [](json& m) { m["orientation"] = "isometric"; }, "/orientation: only orthogonal"},
        BadMapCase{"Infinite", [](json& m) { m["infinite"] = true; }, "/infinite: infinite maps are not read"},
        BadMapCase{"Base64Layer", [](json& m) { m["layers"][0]["encoding"] = "base64"; }, "only CSV layers"},
        BadMapCase{"ExternalTileset",
                   [](json& m) {
                       m["tilesets"][0] = {{"firstgid", 1}, {"source", "world.tsx"}};
                   },
                   "/tilesets/0: external tilesets are not read"},
        BadMapCase{"TooFewCells",
                   [](json& m) {
                       m["layers"][0]["data"] = {1, 2, 3};
                   },
                   "/layers/0/data: expected 4 cells, got 3"},
        BadMapCase{"GidOfNoTileset", [](json& m) { m["layers"][0]["data"][2] = 9; },
                   "/layers/0/data/2: not a tile of the map's tilesets: 9"},
        BadMapCase{"NegativeGid", [](json& m) { m["layers"][0]["data"][1] = -4; }, "/layers/0/data/1"},
        BadMapCase{"FractionalWidth", [](json& m) { m["width"] = 2.5; }, "/width: expected a whole number"},
        BadMapCase{"HugeMap", [](json& m) { m["width"] = 100000; }, "/width: expected a whole number from 1 to 4096"},
        BadMapCase{"TooManyCells",
                   [](json& m) {
                       // Each side alone is within the allowed 1 to 4096; it is their product,
                       // 16777216 cells, that is too large.
                       m["width"] = 4096;
                       m["height"] = 4096;
                   },
                   "a map of more than"},
        BadMapCase{"LayerOfOtherSize", [](json& m) { m["layers"][0]["width"] = 3; }, "/layers/0/width"},
        BadMapCase{"ImageOutsideTheAssets", [](json& m) { m["tilesets"][0]["image"] = "../../../etc/tiles.png"; },
                   "is not inside the assets"},
        BadMapCase{"MissingImage", [](json& m) { m["tilesets"][0]["image"] = "nothing.png"; },
                   "no image 'maps/nothing' among the assets"},
        BadMapCase{"TilesLargerThanTheImage", [](json& m) { m["tilesets"][0]["columns"] = 8; },
                   "the tiles do not fit in the image"},
        BadMapCase{"TileIdOutOfTheTileset", [](json& m) { m["tilesets"][0]["tiles"][0]["id"] = 8; },
                   "/tilesets/0/tiles/0/id"},
        BadMapCase{"PropertyOfTheWrongType",
                   [](json& m) { m["tilesets"][0]["tiles"][0]["properties"][0]["value"] = json::array(); },
                   "/properties/0/value: a value that does not fit its type 'bool'"},
        BadMapCase{"GroupLayer", [](json& m) { m["layers"][0]["type"] = "group"; }, "ungroup group layers"},
        BadMapCase{"NotAMap",
                   [](json& m) {
                       m = json::array({1, 2});
                   },
                   "expected a Tiled map object"},
        BadMapCase{"LayersNotAnArray", [](json& m) { m["layers"] = "Ground"; }, "/layers: expected an array"}),
    [](const auto& info) { return std::string(info.param.name); });

// The text stops inside an object, so parsing fails before any field is looked at. That is why no
// tileset image is needed here and the error names the file instead of a place in the document.
TEST(TiledMapFile, TextThatIsNotJsonLoadsAsNone) {
    TestEngine test;
    test.writeAsset("maps/broken.tmj", "{\"width\": 3, ");
    EXPECT_EQ(Resources::load<TiledMap>("maps/broken"), nullptr);
    EXPECT_TRUE(test.loggedContaining("broken.tmj: not valid JSON"));
}

}  // namespace
