#pragma once
// Tiled maps written into a test's assets: a tileset image of 4 x 2 tiles of
// 16 pixels ("maps/tiles.png"; tile 1, gid 2, is solid) and maps of one or
// more CSV layers over it, as Tiled 1.8 saves them.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/tilemap/TiledMap.h"
#include "support/TestEngine.h"

namespace tunefall::test {

inline constexpr std::uint32_t kGrass = 1;
inline constexpr std::uint32_t kWall = 2;
inline constexpr std::uint32_t kWater = 3;

inline nlohmann::json tiledTileset() {
    return {
        {"firstgid", 1},
        {"name", "world"},
        {"image", "tiles.png"},
        {"imagewidth", 64},
        {"imageheight", 32},
        {"tilewidth", 16},
        {"tileheight", 16},
        {"columns", 4},
        {"tilecount", 8},
        {"margin", 0},
        {"spacing", 0},
        {"tiles",
         {{{"id", 1}, {"type", "wall"}, {"properties", {{{"name", "solid"}, {"type", "bool"}, {"value", true}}}}}}}};
}

inline nlohmann::json tiledLayer(const std::string& name, int width, int height,
                                 const std::vector<std::uint32_t>& cells) {
    return {{"type", "tilelayer"}, {"name", name},    {"width", width}, {"height", height}, {"x", 0}, {"y", 0},
            {"opacity", 1},        {"visible", true}, {"id", 1},        {"data", cells}};
}

// A map of one layer "Ground"; `cells` row by row from the top, as Tiled.
inline nlohmann::json tiledMap(int width, int height, const std::vector<std::uint32_t>& cells) {
    return {{"type", "map"},
            {"version", "1.8"},
            {"tiledversion", "1.8.2"},
            {"orientation", "orthogonal"},
            {"renderorder", "right-down"},
            {"infinite", false},
            {"width", width},
            {"height", height},
            {"tilewidth", 16},
            {"tileheight", 16},
            {"nextlayerid", 2},
            {"nextobjectid", 1},
            {"tilesets", {tiledTileset()}},
            {"layers", {tiledLayer("Ground", width, height, cells)}}};
}

// Every tile of the image a colour of its own: red = column / 4, green = row / 2.
inline void writeTilesetImage(TestEngine& test) {
    engine::Texture2D image(64, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int column = x / 16, rowFromTop = (31 - y) / 16;
            image.setPixel(x, y, engine::Color{float(column) / 4, float(rowFromTop) / 2, 1, 1});
        }
    }
    const std::vector<std::uint8_t> png = image.encodeToPNG().value();
    test.writeAsset("maps/tiles.png", std::string(png.begin(), png.end()));
}

inline std::shared_ptr<const engine::TiledMap> loadTiledMap(TestEngine& test, const std::string& name,
                                                            const nlohmann::json& document) {
    test.writeAsset("maps/" + name + ".tmj", document.dump());
    return engine::Resources::load<engine::TiledMap>("maps/" + name);
}

}  // namespace tunefall::test
