#pragma once
// A rectangle of `size` centred on the object's origin plus the offset.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

    void collectShapes(std::vector<ColliderShape>& out) const override;

    static void describe(Schema<BoxCollider2D>& s) { s.base<Collider2D>().field("size", &BoxCollider2D::size_); }

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
