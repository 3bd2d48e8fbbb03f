/*
 * Describes a circle collider as one shape built from its offset and unscaled radius, and reports
 * radius changes through shapeChanged.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/object/ComponentType.h"

namespace engine {
namespace {
const bool registered = ComponentType::registerType<CircleCollider2D>();
}

void CircleCollider2D::setRadius(float radius) {
    // An unchanged radius causes no reshape.
    if (radius_ == radius) return;
    radius_ = radius;
    shapeChanged();
}

void CircleCollider2D::collectShapes(std::vector<ColliderShape>& out) const {
    out.push_back({ColliderShape::Kind::Circle, offset(), {}, radius_});
}

}  // namespace engine
