/*
 * Draws the part of a tile layer that the camera sees, one quad per filled cell. populate() takes
 * the camera's view back into the object's local space, where a cell is a unit square, to find the
 * range of cells to visit, then sends each cell's corners forward through world space to the
 * screen. The layer and its size come from the Tilemap on the same object; the map's frames supply
 * texture, corners and uv.
 */
#include "engine/tilemap/TilemapRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/ClampedNumber.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/Tilemap.h"

namespace engine {
namespace {

const bool registered = ComponentType::registerType<TilemapRenderer>();

// Corners on whole pixels: a cell's edge is its neighbour's to the pixel, so
// no rasteriser leaves a gap between them.
Vec2 onPixel(Vec2 screen) { return {std::round(screen.x), std::round(screen.y)}; }

// The cells a local rectangle touches, cut to the layer.
CellBounds cellsUnder(Rect local, int width, int height) {
    // Low sides round down and high sides up, so partly seen cells count: 1.2 to 3.5 gives cells 1
    // up to but not including 4. A view wholly outside the layer leaves a high side at or below
    // its low side, and the loops in populate() then do not run.
    return {std::max(0, clampedInt(std::floor(local.x), "Tile view")),
            std::max(0, clampedInt(std::floor(local.y), "Tile view")),
            std::min(width, clampedInt(std::ceil(local.xMax()), "Tile view")),
            std::min(height, clampedInt(std::ceil(local.yMax()), "Tile view"))};
}

}  // namespace

void TilemapRenderer::populate(DrawList& list, const Camera& camera) const {
    const Tilemap* tilemap = getComponent<Tilemap>();
    const TiledLayer* layer = tilemap ? tilemap->layer() : nullptr;
    if (!layer || !layer->visible) return;
    const Affine2D toWorld = transform().localToWorld();
    // An object scaled to zero on an axis has no inverse, so the view could not be taken into cell
    // space.
    if (!toWorld.invertible()) return;
    const Affine2D toLocal = toWorld.inverse();
    const Rect view = camera.viewRect();
    // All four corners are needed: on a turned object the view is a tilted rectangle in local
    // space, and the bounds around it may include some cells that are off screen.
    const std::array<Vec2, 4> viewCorners{toLocal.apply({view.x, view.y}), toLocal.apply({view.xMax(), view.y}),
                                          toLocal.apply({view.xMax(), view.yMax()}),
                                          toLocal.apply({view.x, view.yMax()})};
    const CellBounds visible = cellsUnder(boundsOf(viewCorners), tilemap->width(), tilemap->height());
    const Affine2D toScreen = toWorld.then(camera.worldToScreen());
    Color tint = tinted(color_, Light2D::worldTint());
    tint.a *= layer->opacity;
    const TiledMap& map = *tilemap->map();
    for (int y = visible.yMin; y < visible.yMax; ++y) {
        // Stored rows run from the top, so y is flipped here as in Tilemap::frameAt(); the visible
        // range is already cut to the layer, so no check per cell is needed.
        const std::uint32_t* row = layer->cells.data() + std::size_t(map.height - 1 - y) * std::size_t(map.width);
        for (int x = visible.xMin; x < visible.xMax; ++x) {
            if (row[x] == 0) continue;
            const TileFrame& frame = map.frames[row[x]];
            if (!frame.texture) continue;
            std::array<Vec2, 4> corners;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                // A frame's corners are offsets from the cell's bottom-left corner, in cells.
                corners[i] = onPixel(toScreen.apply({float(x) + frame.corners[i].x, float(y) + frame.corners[i].y}));
            }
            list.addQuad(frame.texture, corners, frame.uv, tint);
        }
    }
}

Rect TilemapRenderer::bounds() const {
    const Tilemap* tilemap = getComponent<Tilemap>();
    if (!tilemap) return {};
    const float width = float(tilemap->width());
    const float height = float(tilemap->height());
    const Affine2D toWorld = transform().localToWorld();
    // Takes all four corners because the object may be turned. Without a layer the size is 0 by 0,
    // and the result shrinks to the object's position.
    return boundsOf(
        {toWorld.apply({0, 0}), toWorld.apply({width, 0}), toWorld.apply({width, height}), toWorld.apply({0, height})});
}

}  // namespace engine
