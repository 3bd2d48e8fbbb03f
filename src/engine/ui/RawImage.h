#pragma once
// A UI image showing a whole texture, such as a downloaded picture.
#include <memory>

#include "engine/graphics/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<const Texture2D>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<const Texture2D> texture) { texture_ = std::move(texture); }

    static void describe(Schema<RawImage>& s) { s.base<Graphic>().field("texture", &RawImage::texture_); }

private:
    std::shared_ptr<const Texture2D> texture_;
};

}  // namespace engine
