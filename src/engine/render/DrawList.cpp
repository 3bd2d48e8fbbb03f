/*
 * Collects quads and triangles into one shared vertex and index array, grouped into batches by
 * texture and clip. Quads may first be cut to the viewport, then pass through addTriangles() like
 * other geometry, which checks the input, asks batchFor() for the batch to extend and appends.
 * Clips affect only what is added while they are on the stack.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that don't meet give a zero-sized clip, not none: none would mean unclipped
    // drawing.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The comparison is exact, so a quad turned even slightly stays whole. Mirrored quads pass.
bool isUnturned(const std::array<Vec2, 4>& c) {
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
}

// One axis of an unturned quad cut to [low, high]: the corners' coordinates
// a (the uv's start) and b (its end), and the uv span [u, u + du], cut alike.
// False when nothing of the axis is left.
bool cutAxis(float& a, float& b, float& u, float& du, float low, float high) {
    const float from = std::max(std::min(a, b), low), to = std::min(std::max(a, b), high);
    // Past this test a and b differ, so uvAt() can't divide by zero.
    if (to <= from) return false;
    const auto uvAt = [&](float x) { return u + (x - a) / (b - a) * du; };
    const float newA = a < b ? from : to, newB = a < b ? to : from;
    // Both uvs are taken before a, b and u change, since uvAt() reads them by reference. For a =
    // -100, b = 300, uv 0 to 1 and low = 0, the cut leaves a = 0, u = 0.25, du = 0.75.
    const float uA = uvAt(newA), uB = uvAt(newB);
    a = newA, b = newB, u = uA, du = uB - uA;
    return true;
}

}  // namespace

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clips_.clear();
}

// Call it before appending indices, because a new batch starts at the current end of the list.
// Only the last batch is reused: joining an earlier one would change the drawing order.
DrawBatch& DrawList::batchFor(const Texture2D* texture) {
    std::optional<Rect> clip = currentClip();
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip) {
        batches_.push_back({texture, clip, static_cast<std::uint32_t>(indices_.size()), 0});
    }
    return batches_.back();
}

void DrawList::addQuad(const Texture2D* texture, const std::array<Vec2, 4>& given, Rect uv, Color color) {
    std::array<Vec2, 4> corners = given;
    if (viewport_ && isUnturned(corners)) {
        const Rect& view = *viewport_;
        float x0 = corners[0].x, x1 = corners[1].x, y0 = corners[0].y, y1 = corners[3].y;
        if (!cutAxis(x0, x1, uv.x, uv.width, view.x, view.xMax())) return;
        if (!cutAxis(y0, y1, uv.y, uv.height, view.y, view.yMax())) return;
        corners = {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
    }
    const std::array<DrawVertex, 4> quad{{
        {corners[0], color, {uv.x, uv.y}},
        {corners[1], color, {uv.xMax(), uv.y}},
        {corners[2], color, {uv.xMax(), uv.yMax()}},
        {corners[3], color, {uv.x, uv.yMax()}},
    }};
    // Split along the bottom-right to top-left diagonal: SDL's software
    // renderer recognises this pair as a rectangle and copies it texel-exact.
    static constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 3, 1, 2, 3};
    addTriangles(texture, quad, kQuadIndices);
}

void DrawList::addRect(const Texture2D* texture, Rect r, Rect uv, Color color) {
    addQuad(texture, {{{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}}}, uv, color);
}

void DrawList::addTriangles(const Texture2D* texture, std::span<const DrawVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    // Bad input drops the whole call before anything is stored, so the list is never left half
    // extended.
    if (vertices.empty() || indices.empty() || indices.size() % 3 != 0) return;
    for (std::uint32_t index : indices) {
        if (index >= vertices.size()) return;
    }
    DrawBatch& batch = batchFor(texture);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Callers count from 0; with 8 vertices stored, a quad's 0, 1, 3 become 8, 9, 11.
    for (std::uint32_t index : indices) indices_.push_back(base + index);
    batch.indexCount = static_cast<std::uint32_t>(indices_.size()) - batch.firstIndex;
}

void DrawList::pushClip(Rect screenRect) {
    clips_.push_back(clips_.empty() ? screenRect : intersect(clips_.back(), screenRect));
}

void DrawList::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

std::optional<Rect> DrawList::currentClip() const {
    if (clips_.empty()) return std::nullopt;
    return clips_.back();
}

}  // namespace engine
