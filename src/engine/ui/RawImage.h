#pragma once
// A UI image showing a texture, such as a downloaded picture: the part of it
// given by uvRect (normalised, bottom-left origin; the whole by default)
// stretched over the rectangle. Without a texture it is a plain colour rectangle.
#include <memory>

#include "engine/graphics/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<const Texture2D>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<const Texture2D> texture) { texture_ = std::move(texture); }
    Rect uvRect() const { return uvRect_; }
    void setUvRect(Rect uv) { uvRect_ = uv; }

    void populate(DrawList& list, const Affine2D& toScreen, float alpha) const override;

    static void describe(Schema<RawImage>& s) {
        s.base<Graphic>().field("texture", &RawImage::texture_).field("uvRect", &RawImage::uvRect_);
    }

private:
    std::shared_ptr<const Texture2D> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
