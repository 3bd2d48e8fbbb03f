/*
 * Answers questions about the cells of one layer: its size, the frame in a cell, the extent that
 * holds tiles. Size and frame lookups go through layer(), which caches its search; with a wrong
 * map or layer name they read as a 0 by 0 layer without tiles. Callers count rows from the bottom,
 * while the cells are stored from the top row down.
 */
#include "engine/tilemap/Tilemap.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/ClampedNumber.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"

namespace engine {
namespace {
const bool registered = ComponentType::registerType<Tilemap>();
}

void Tilemap::setMap(std::shared_ptr<const TiledMap> map, std::string layer) {
    map_ = std::move(map);
    layer_ = std::move(layer);
    // Shrunken bounds describe the old layer's cells, so they go with it.
    compressed_.reset();
    warned_ = false;
}

const TiledLayer* Tilemap::layer() const {
    if (foundIn_ != map_.get() || foundName_ != layer_) {
        foundIn_ = map_.get();
        foundName_ = layer_;
        found_ = map_ ? map_->layer(layer_) : nullptr;
    }
    if (!found_ && !warned_) {
        warned_ = true;
        Log::error(map_ ? "Tile map has no layer '" + layer_ + "' :: " + sceneObject().toString()
                        : "Tile map without a map :: " + sceneObject().toString());
    }
    return found_;
}

int Tilemap::width() const { return layer() ? map_->width : 0; }

int Tilemap::height() const { return layer() ? map_->height : 0; }

std::uint32_t Tilemap::frameAt(int x, int y) const {
    const TiledLayer* cells = layer();
    if (!cells || x < 0 || y < 0 || x >= map_->width || y >= map_->height) return 0;
    // In a map 3 high, y = 0 is stored row 2 and y = 2 is stored row 0.
    const int row = map_->height - 1 - y;
    return cells->cells[std::size_t(row) * std::size_t(map_->width) + std::size_t(x)];
}

const TileFrame& Tilemap::frame(std::uint32_t index) const {
    static const TileFrame kEmpty;
    return map_ && index < map_->frames.size() ? map_->frames[index] : kEmpty;
}

CellBounds Tilemap::cellBounds() const {
    if (compressed_) return *compressed_;
    return {0, 0, width(), height()};
}

void Tilemap::compressBounds() {
    // Starts inside out, so the first tile sets all four sides: a single tile at (2, 1) gives {2,
    // 1, 3, 2}.
    CellBounds used{width(), height(), 0, 0};
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            if (!hasTile(x, y)) continue;
            used.xMin = std::min(used.xMin, x);
            used.yMin = std::min(used.yMin, y);
            used.xMax = std::max(used.xMax, x + 1);
            used.yMax = std::max(used.yMax, y + 1);
        }
    }
    // Without a tile the inside-out start values remain, and storing them would give localBounds()
    // a negative size.
    compressed_ = used.empty() ? CellBounds{} : used;
}

Rect Tilemap::localBounds() const {
    const CellBounds cells = cellBounds();
    return {float(cells.xMin), float(cells.yMin), float(cells.xMax - cells.xMin), float(cells.yMax - cells.yMin)};
}

std::pair<int, int> Tilemap::localToCell(Vec2 local) const {
    // Rounds down, not towards zero: -0.5 is cell -1, outside the layer, and not cell 0.
    return {clampedInt(std::floor(local.x), "Tile cell"), clampedInt(std::floor(local.y), "Tile cell")};
}

}  // namespace engine
