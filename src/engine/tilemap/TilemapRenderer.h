#pragma once
// Draws the Tilemap on its object: only the cells inside the camera's view
// are visited, so a frame of a large map costs what a small one does. Cells
// are quads with their corners on whole screen pixels, each shared exactly
// with the neighbours (no seams, whatever the scale), tinted by `color`,
// the layer's opacity and the global light. Hidden layers (Tiled's visible
// flag off) draw nothing.
#include "engine/math/Color.h"
#include "engine/render/WorldRenderable.h"

namespace engine {

class Tilemap;

class TilemapRenderer : public WorldRenderable {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    void populate(DrawList& list, const Camera& camera) const override;
    // The whole layer in the world.
    Rect bounds() const override;

    static void describe(Schema<TilemapRenderer>& s) {
        s.base<WorldRenderable>().field("color", &TilemapRenderer::color_);
    }

private:
    Color color_ = Color::white();
};

}  // namespace engine
