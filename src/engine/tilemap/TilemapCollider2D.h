#pragma once
// Makes the solid tiles of the Tilemap on its object collide: cells whose
// tile has the Tiled property "solid" set to true, merged into as few
// rectangles as rows allow (runs along each row, then equal runs of the rows
// above joined), so a wall is a few boxes and a walker sliding along it meets
// few seams. One collider, however many boxes: contacts with it are one.
#include "engine/math/Rect.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class Tilemap;

class TilemapCollider2D : public Collider2D {
public:
    void collectShapes(std::vector<ColliderShape>& out) const override;

    static void describe(Schema<TilemapCollider2D>& s) { s.base<Collider2D>(); }
};

// The merged rectangles of the solid cells, in cell units (x from the left,
// y from the bottom), in order of their bottom-left cell.
std::vector<Rect> solidRectangles(const Tilemap& tilemap);

}  // namespace engine
