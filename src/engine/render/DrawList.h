#pragma once
// Everything one frame draws, as textured triangles in screen pixels (origin
// bottom-left, y up), in the order they are drawn. World sprites, particles,
// interface graphics and text all end up here; the renderer submits the list
// to SDL, and headless runs build it without submitting it.
//
// Invariants: every index points into vertices(); batches cover the index
// list in order without gaps; a batch holds one texture and one clip
// rectangle, so a change of either starts a new batch.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"

namespace engine {

class Texture2D;

struct DrawVertex {
    Vec2 position;
    Color color;
    // Normalised texture coordinates, bottom-left origin like Texture2D.
    Vec2 uv;
};

struct DrawBatch {
    // None: untextured (plain colour).
    const Texture2D* texture = nullptr;
    std::optional<Rect> clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class DrawList {
public:
    // Empties the list; the viewport stays.
    void clear();

    // Quads that are not turned are cut to this rectangle (their uvs cut to
    // match) and dropped when they miss it. SDL's software renderer works
    // through scratch surfaces as large as what it is handed, on screen or
    // not: a stage picture five screens wide would cost tens of megabytes of
    // fresh memory a frame. None (the default) keeps every quad whole.
    void setViewport(std::optional<Rect> screenRect) { viewport_ = screenRect; }

    // Corners in the order bottom-left, bottom-right, top-right, top-left;
    // `uv` is the texture rectangle they map to.
    void addQuad(const Texture2D* texture, const std::array<Vec2, 4>& corners, Rect uv, Color color);
    // An axis-aligned quad.
    void addRect(const Texture2D* texture, Rect screenRect, Rect uv, Color color);
    void addTriangles(const Texture2D* texture, std::span<const DrawVertex> vertices,
                      std::span<const std::uint32_t> indices);

    // Clip rectangles nest: a pushed one is intersected with the current one.
    void pushClip(Rect screenRect);
    void popClip();
    std::optional<Rect> currentClip() const;

    std::span<const DrawVertex> vertices() const { return vertices_; }
    std::span<const std::uint32_t> indices() const { return indices_; }
    std::span<const DrawBatch> batches() const { return batches_; }

private:
    DrawBatch& batchFor(const Texture2D* texture);

    std::vector<DrawVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawBatch> batches_;
    std::vector<Rect> clips_;
    std::optional<Rect> viewport_;
};

}  // namespace engine
