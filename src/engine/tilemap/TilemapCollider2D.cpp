/*
 * Turns the solid cells of a tile layer into box shapes. solidRectangles() sweeps the rows from
 * the bottom up and keeps the rectangles that can still grow in a map keyed by their columns;
 * collectShapes() then adds each finished one as a box, moved by the collider's offset.
 */
#include "engine/tilemap/TilemapCollider2D.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/object/ComponentType.h"
#include "engine/tilemap/Tilemap.h"

namespace engine {
namespace {

const bool registered = ComponentType::registerType<TilemapCollider2D>();

bool solidAt(const Tilemap& tilemap, int x, int y) {
    const std::uint32_t index = tilemap.frameAt(x, y);
    return index != 0 && tilemap.frame(index).solid;
}

}  // namespace

std::vector<Rect> solidRectangles(const Tilemap& tilemap) {
    std::vector<Rect> done;
    // Runs still open at the row below, by their [start, end) columns.
    std::map<std::pair<int, int>, Rect> open;
    // Goes one row past the top: that row finds no runs, so the rectangles still open are finished
    // there.
    for (int y = 0; y <= tilemap.height(); ++y) {
        std::map<std::pair<int, int>, Rect> next;
        for (int x = 0; y < tilemap.height() && x < tilemap.width();) {
            if (!solidAt(tilemap, x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < tilemap.width() && solidAt(tilemap, x, y)) ++x;
            const std::pair<int, int> run{start, x};
            // Only a run with exactly the same columns grows: [2, 5) above [2, 5) becomes one
            // rectangle 2 high, while [2, 6) starts a new one.
            auto below = open.find(run);
            if (below != open.end()) {
                Rect grown = below->second;
                grown.height += 1;
                next[run] = grown;
                // What stays in `open` after the row has nothing to continue it and is finished
                // below.
                open.erase(below);
            } else {
                next[run] = {float(start), float(y), float(x - start), 1};
            }
        }
        for (const auto& [run, rect] : open) done.push_back(rect);
        open = std::move(next);
    }
    // Rectangles finish in the order of their tops, so the promised order by bottom-left cell
    // needs a sort.
    std::sort(done.begin(), done.end(),
              [](const Rect& a, const Rect& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return done;
}

void TilemapCollider2D::collectShapes(std::vector<ColliderShape>& out) const {
    const Tilemap* tilemap = getComponent<Tilemap>();
    if (!tilemap || !tilemap->layer()) return;
    for (const Rect& rect : solidRectangles(*tilemap)) {
        out.push_back({ColliderShape::Kind::Box, rect.center() + offset(), rect.size(), 0});
    }
}

}  // namespace engine
