#pragma once
// A circle of `radius` centred on the object's origin plus the offset; a
// non-uniform scale scales the radius by the larger axis.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

    void collectShapes(std::vector<ColliderShape>& out) const override;

    static void describe(Schema<CircleCollider2D>& s) {
        s.base<Collider2D>().field("radius", &CircleCollider2D::radius_);
    }

private:
    float radius_ = 0.5f;
};

}  // namespace engine
