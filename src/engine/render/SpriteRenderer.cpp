/*
 * Turns a sprite and its object's transform into four world corners, the one source for both
 * drawing and bounds. Drawing carries those corners on through the camera to screen pixels, while
 * bounds wraps them in an upright rectangle.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light2D.h"

namespace engine {

Rect boundsOf(const std::array<Vec2, 4>& points) {
    float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
    for (const Vec2& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

std::array<Vec2, 4> SpriteRenderer::worldCorners() const {
    const Affine2D toWorld = transform().localToWorld();
    // A missing sprite still gives a position, so bounds becomes a zero-sized rectangle at the
    // origin.
    if (!sprite_) {
        const Vec2 origin = toWorld.apply({0, 0});
        return {origin, origin, origin, origin};
    }
    const Vec2 size = sprite_->worldSize();
    float left = -sprite_->pivot.x * size.x, right = left + size.x;
    float bottom = -sprite_->pivot.y * size.y, top = bottom + size.y;
    // Negating both edges mirrors about the pivot: with width 4 and pivot 0.25, the edges -1 and 3
    // become 1 and -3. The corner order stays, so the picture turns with them.
    if (flipX_) {
        left = -left;
        right = -right;
    }
    if (flipY_) {
        bottom = -bottom;
        top = -top;
    }
    return {toWorld.apply({left, bottom}), toWorld.apply({right, bottom}), toWorld.apply({right, top}),
            toWorld.apply({left, top})};
}

void SpriteRenderer::populate(DrawList& list, const Camera& camera) const {
    if (!sprite_ || !sprite_->texture) return;
    const Affine2D toScreen = camera.worldToScreen();
    std::array<Vec2, 4> corners = worldCorners();
    for (Vec2& corner : corners) corner = toScreen.apply(corner);
    list.addQuad(sprite_->texture.get(), corners, sprite_->uv(), tinted(color_, Light2D::worldTint()));
}

Rect SpriteRenderer::bounds() const { return boundsOf(worldCorners()); }

}  // namespace engine
