#pragma once
// One tile layer of a Tiled map, placed in the world: cell (x, y) covers the
// local square [x, x + 1] x [y, y + 1], with x from the map's left and y from
// its bottom (Tiled counts rows from the top), so the whole layer covers
// [0, width] x [0, height] of its object's space. The object's transform
// places, scales and turns it. A TilemapRenderer draws it and a
// TilemapCollider2D makes its solid tiles collide.
//
// Bounds are the whole layer until compressBounds() shrinks them to the cells
// that hold a tile (a layer painted only in its middle then reports that
// middle, as a camera limited by it needs).
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"
#include "engine/tilemap/TiledMap.h"

namespace engine {

// Cells from (xMin, yMin) up to but not including (xMax, yMax).
struct CellBounds {
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool empty() const { return xMax <= xMin || yMax <= yMin; }
    bool operator==(const CellBounds&) const = default;
};

class Tilemap : public Component {
public:
    const std::shared_ptr<const TiledMap>& map() const { return map_; }
    void setMap(std::shared_ptr<const TiledMap> map, std::string layer);
    const std::string& layerName() const { return layer_; }
    // None (logged once) when the map is missing or has no such layer.
    const TiledLayer* layer() const;

    int width() const;
    int height() const;
    // The frame of a cell (0: empty or outside the layer).
    std::uint32_t frameAt(int x, int y) const;
    const TileFrame& frame(std::uint32_t index) const;
    bool hasTile(int x, int y) const { return frameAt(x, y) != 0; }

    CellBounds cellBounds() const;
    void compressBounds();
    // The bounds in the object's local space.
    Rect localBounds() const;
    // The cell under a local point.
    std::pair<int, int> localToCell(Vec2 local) const;

    static void describe(Schema<Tilemap>& s) { s.field("map", &Tilemap::map_).field("layer", &Tilemap::layer_); }

private:
    std::shared_ptr<const TiledMap> map_;
    std::string layer_;
    std::optional<CellBounds> compressed_;
    // The layer found for map_ and layer_ (which files may set directly).
    mutable const TiledMap* foundIn_ = nullptr;
    mutable std::string foundName_;
    mutable const TiledLayer* found_ = nullptr;
    mutable bool warned_ = false;
};

}  // namespace engine
