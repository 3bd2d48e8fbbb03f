#pragma once
// A UI image: a sprite drawn in the graphic's colour, whole or filled to a
// fraction (progress bars, timers).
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

    static void describe(Schema<Image>& s);

private:
    std::shared_ptr<const Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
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
        .field("fillAmount", &Image::fillAmount_);
}

}  // namespace engine
