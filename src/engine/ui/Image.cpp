/*
 * Draws a sprite or plain rectangle, whole or partly filled. populate settles the area, texture
 * coordinates and tint, then emits one quad for whole images and straight strips, or hands over to
 * populateRadial for a sector. Both ways cut the area and the texture coordinates by the same
 * fractions, so a partial fill crops the picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/object/RectTransform.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

Rect fitAspect(Rect area, Vec2 size) {
    // An empty size has no usable aspect, so the area is returned unchanged, which also avoids
    // dividing by zero.
    if (size.x <= 0 || size.y <= 0 || area.width <= 0 || area.height <= 0) return area;
    const float aspect = size.x / size.y;
    // The area is too wide, so height decides: a square sprite in a 200 by 100 area becomes 100 by
    // 100, shifted right by 50.
    if (area.width / area.height > aspect) {
        const float width = area.height * aspect;
        return {area.x + (area.width - width) / 2, area.y, width, area.height};
    }
    const float height = area.width / aspect;
    return {area.x, area.y + (area.height - height) / 2, area.width, height};
}

// The part of `r` between fractions `from` and `to` along one axis.
Rect slice(Rect r, bool horizontal, float from, float to) {
    if (horizontal) return {r.x + r.width * from, r.y, r.width * (to - from), r.height};
    return {r.x, r.y + r.height * from, r.width, r.height * (to - from)};
}

// Where the ray from the centre of the square [-1, 1]^2 at `angle` leaves it.
Vec2 squareEdgePoint(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    // Scales the longer component to 1, so 45 degrees gives (1, 1). Cosine and sine are never both
    // zero, so the division holds.
    const float reach = 1 / std::max(std::abs(c), std::abs(s));
    return {c * reach, s * reach};
}

float originAngle(int origin) {
    switch (origin) {
        case 1: return 0;                                 // right
        case 2: return std::numbers::pi_v<float> / 2;     // top
        case 3: return std::numbers::pi_v<float>;         // left
        default: return -std::numbers::pi_v<float> / 2;   // bottom
    }
}

// The outline of a radial fill in the square [-1, 1]^2: its start and end
// points and the corners swept between them, in sweep order.
std::vector<Vec2> radialOutline(int origin, bool clockwise, float amount) {
    const float start = originAngle(origin);
    const float sweep = amount * kTwoPi;
    const float direction = clockwise ? -1.0f : 1.0f;
    std::vector<float> offsets{0};
    // Finds the corners inside the sweep, as offsets from the start. A clockwise quarter from the
    // bottom keeps only the bottom-left corner, at 45 degrees, and gives (0, -1), (-1, -1), (-1,
    // 0).
    for (int corner = 0; corner < 4; ++corner) {
        const float angle = std::numbers::pi_v<float> / 4 + corner * std::numbers::pi_v<float> / 2;
        float offset = std::fmod(direction * (angle - start), kTwoPi);
        if (offset < 0) offset += kTwoPi;
        if (offset > 0 && offset < sweep) offsets.push_back(offset);
    }
    offsets.push_back(sweep);
    // Corners are found in angle order, not sweep order. The start and end stay out of the sort to
    // keep their places.
    std::sort(offsets.begin() + 1, offsets.end() - 1);
    std::vector<Vec2> points;
    for (float offset : offsets) points.push_back(squareEdgePoint(start + direction * offset));
    return points;
}

}  // namespace

void Image::populate(DrawList& list, const Affine2D& toScreen, float alpha) const {
    const RectTransform* rect = rectTransform();
    if (!rect) return;
    const Texture2D* texture = sprite_ ? sprite_->texture.get() : nullptr;
    const Rect uv = sprite_ ? sprite_->uv() : Rect{0, 0, 1, 1};
    const Rect area = preserveAspect_ && sprite_ ? fitAspect(rect->rect(), sprite_->size()) : rect->rect();
    const Color tint = drawColor(alpha);
    // A full fill takes this path whatever the method, so the radial code only sees amounts
    // strictly between 0 and 1.
    if (type_ == Type::Simple || fillAmount_ >= 1) {
        addTransformedRect(list, texture, toScreen, area, uv, tint);
        return;
    }
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Radial360) {
        populateRadial(list, toScreen, area, uv, tint);
        return;
    }
    const bool horizontal = fillMethod_ == FillMethod::Horizontal;
    const bool fromFar = fillOrigin_ == 1;
    // Filling 0.25 from the far edge keeps the fractions 0.75 to 1.
    const float from = fromFar ? 1 - fillAmount_ : 0;
    const float to = fromFar ? 1 : fillAmount_;
    addTransformedRect(list, texture, toScreen, slice(area, horizontal, from, to), slice(uv, horizontal, from, to), tint);
}

void Image::populateRadial(DrawList& list, const Affine2D& toScreen, Rect area, Rect uv, Color tint) const {
    const Texture2D* texture = sprite_ ? sprite_->texture.get() : nullptr;
    auto vertexAt = [&](Vec2 unit) {
        const Vec2 fraction{(unit.x + 1) / 2, (unit.y + 1) / 2};
        const Vec2 local{area.x + fraction.x * area.width, area.y + fraction.y * area.height};
        return DrawVertex{toScreen.apply(local), tint, {uv.x + fraction.x * uv.width, uv.y + fraction.y * uv.height}};
    };
    std::vector<DrawVertex> vertices{vertexAt({0, 0})};
    for (Vec2 point : radialOutline(fillOrigin_, fillClockwise_, fillAmount_)) vertices.push_back(vertexAt(point));
    std::vector<std::uint32_t> indices;
    // A fan round the centre, vertex 0: three outline points make two triangles.
    for (std::uint32_t i = 1; i + 1 < vertices.size(); ++i) indices.insert(indices.end(), {0, i, i + 1});
    list.addTriangles(texture, vertices, indices);
}

}  // namespace engine
