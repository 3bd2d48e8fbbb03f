#pragma once
// A sprite in the world: a quad of the sprite's size in world units
// (rect / pixelsPerUnit) placed so its pivot sits on the object's origin,
// through the object's world transform. Flips mirror it about the pivot.
// The colour tints it, times the global light.
#include <array>
#include <memory>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"
#include "engine/render/WorldRenderable.h"

namespace engine {

class SpriteRenderer : public WorldRenderable {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }

    // World corners in the order bottom-left, bottom-right, top-right,
    // top-left of the sprite's picture (before flips); all at the object's
    // origin without a sprite.
    std::array<Vec2, 4> worldCorners() const;

    void populate(DrawList& list, const Camera& camera) const override;
    Rect bounds() const override;

    static void describe(Schema<SpriteRenderer>& s) {
        s.base<WorldRenderable>()
            .field("sprite", &SpriteRenderer::sprite_)
            .field("color", &SpriteRenderer::color_)
            .field("flipX", &SpriteRenderer::flipX_)
            .field("flipY", &SpriteRenderer::flipY_);
    }

private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
};

// The smallest rectangle holding every point.
Rect boundsOf(const std::array<Vec2, 4>& points);

}  // namespace engine
