#pragma once
// A UI image: a sprite drawn in the graphic's colour, whole or filled to a
// fraction (progress bars, timers). Without a sprite it is a plain colour
// rectangle. A filled image shows fillAmount of itself: a strip growing from
// one edge (fillOrigin 0: left or bottom, 1: right or top) or, radially, a
// sector swept round the centre from one edge's midpoint (fillOrigin 0 bottom,
// 1 right, 2 top, 3 left), clockwise unless fillClockwise is false. Radial
// angles are measured in the rectangle's own proportions, so a quarter fill
// always ends at a corner's diagonal.
#include <memory>

#include "engine/graphics/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // Shrinks the drawn rectangle to the sprite's aspect, centred.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    void populate(DrawList& list, const Affine2D& toScreen, float alpha) const override;

    static void describe(Schema<Image>& s);

private:
    void populateRadial(DrawList& list, const Affine2D& toScreen, Rect area, Rect uv, Color tint) const;

    std::shared_ptr<const Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

template <>
struct EnumNames<Image::Type> {
    static constexpr std::array<std::pair<std::string_view, Image::Type>, 2> values{
        {{"simple", Image::Type::Simple}, {"filled", Image::Type::Filled}}};
};

template <>
struct EnumNames<Image::FillMethod> {
    static constexpr std::array<std::pair<std::string_view, Image::FillMethod>, 3> values{
        {{"horizontal", Image::FillMethod::Horizontal},
         {"vertical", Image::FillMethod::Vertical},
         {"radial360", Image::FillMethod::Radial360}}};
};

inline void Image::describe(Schema<Image>& s) {
    s.base<Graphic>()
        .field("sprite", &Image::sprite_)
        .field("imageType", &Image::type_)
        .field("fillMethod", &Image::fillMethod_)
        .field("fillAmount", &Image::fillAmount_)
        .field("fillOrigin", &Image::fillOrigin_)
        .field("fillClockwise", &Image::fillClockwise_)
        .field("preserveAspect", &Image::preserveAspect_);
}

}  // namespace engine
