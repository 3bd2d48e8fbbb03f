#pragma once
// A tile map saved by the Tiled editor as JSON (".tmj"): orthogonal, finite,
// tile layers in CSV form, tilesets embedded in the map. This is the format
// Tiled 1.8 writes (a tile's or object's kind is `type`; later versions write
// `class`, which is read too). Object layers are skipped: the game's
// entities live in its scenes. Anything else (infinite maps, compressed or
// base64 layers, external tilesets, other orientations) is refused with the
// file and JSON path, and the map loads as none.
//
// Cells are kept as indexes into the map's list of tile frames (0: empty),
// each frame a tileset picture with its flips already turned into the
// positions of its corners, so drawing a cell is one lookup.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "engine/resources/Resources.h"

namespace engine {

using TiledProperty = std::variant<bool, int, float, std::string>;
using TiledProperties = std::map<std::string, TiledProperty, std::less<>>;

struct TiledTileset {
    std::string name;
    std::uint32_t firstGid = 1;
    int tileWidth = 0, tileHeight = 0;
    int columns = 0, tileCount = 0;
    int margin = 0, spacing = 0;
    std::shared_ptr<const Texture2D> texture;
    // Per tile id: Tiled's kind (`type` or `class`) and properties.
    std::vector<std::string> tileTypes;
    std::vector<TiledProperties> tileProperties;
};

// One picture a cell can show.
struct TileFrame {
    std::uint32_t gid = 0;  // with Tiled's flip bits
    const Texture2D* texture = nullptr;
    Rect uv;
    // Where the picture's corners (bottom-left, bottom-right, top-right,
    // top-left of the texture) land in the cell, 0..1, y up.
    std::array<Vec2, 4> corners;
    // The tile's property "solid" is true.
    bool solid = false;
};

struct TiledLayer {
    std::string name;
    bool visible = true;
    float opacity = 1;
    TiledProperties properties;
    // Frame per cell, row 0 at the top as in Tiled: index row * width + column.
    std::vector<std::uint32_t> cells;
};

class TiledMap {
public:
    static constexpr int kMaxSide = 4096;
    static constexpr std::int64_t kMaxCells = 4096 * 1024;
    static constexpr std::uint32_t kFlipHorizontal = 0x80000000u;
    static constexpr std::uint32_t kFlipVertical = 0x40000000u;
    static constexpr std::uint32_t kFlipDiagonal = 0x20000000u;
    static constexpr std::uint32_t kFlagBits = 0xF0000000u;

    int width = 0, height = 0;
    int tileWidth = 0, tileHeight = 0;
    TiledProperties properties;
    std::vector<TiledTileset> tilesets;
    std::vector<TiledLayer> layers;
    // Frame 0 is the empty cell.
    std::vector<TileFrame> frames{TileFrame{}};

    const TiledLayer* layer(std::string_view name) const;
};

template <>
struct AssetTraits<TiledMap> {
    static std::span<const std::string_view> extensions();
    static std::shared_ptr<const TiledMap> load(const std::filesystem::path& file, std::string_view name);
};

}  // namespace engine
