#pragma once
// A sprite in the world, tinted, optionally flipped, drawn by sorting layer,
// then order in layer, then depth.
#include <memory>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    const std::string& sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(std::string layer) { sortingLayer_ = std::move(layer); }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    static void describe(Schema<SpriteRenderer>& s) {
        s.field("sprite", &SpriteRenderer::sprite_)
            .field("color", &SpriteRenderer::color_)
            .field("flipX", &SpriteRenderer::flipX_)
            .field("flipY", &SpriteRenderer::flipY_)
            .field("sortingLayer", &SpriteRenderer::sortingLayer_)
            .field("sortingOrder", &SpriteRenderer::sortingOrder_);
    }

private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace engine
