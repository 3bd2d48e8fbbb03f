#pragma once
// Base of everything drawn by the interface toolkit: a tint colour and
// whether it takes pointer hits.
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/object/Transform.h"
#include "engine/object/Schema.h"

namespace engine {

class DrawList;
class Texture2D;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

    // Adds this graphic's triangles to the frame. `toScreen` maps the
    // object's own space (the coordinates of its RectTransform's rect()) to
    // screen pixels; `alpha` multiplies the colour's alpha (canvas groups).
    virtual void populate(DrawList& list, const Affine2D& toScreen, float alpha) const;
    // The colour to draw with: the graphic's, its alpha multiplied by `alpha`.
    Color drawColor(float alpha) const;

    static void describe(Schema<Graphic>& s) {
        s.field("color", &Graphic::color_).field("raycastTarget", &Graphic::raycastTarget_);
    }

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

// Adds `area` (in the space `toScreen` maps from) as one quad.
void addTransformedRect(DrawList& list, const Texture2D* texture, const Affine2D& toScreen, Rect area, Rect uv,
                        Color color);

}  // namespace engine
