#pragma once
// Base of everything drawn by the interface toolkit: a tint colour and
// whether it takes pointer hits.
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace engine {

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

    static void describe(Schema<Graphic>& s) {
        s.field("color", &Graphic::color_).field("raycastTarget", &Graphic::raycastTarget_);
    }

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
