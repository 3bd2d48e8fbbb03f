/*
 * Describes a box collider as one shape built from its offset and size, and reports size changes
 * through shapeChanged.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/object/ComponentType.h"

namespace engine {
namespace {
const bool registered = ComponentType::registerType<BoxCollider2D>();
}

void BoxCollider2D::setSize(Vec2 size) {
    if (size_ == size) return;
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::collectShapes(std::vector<ColliderShape>& out) const {
    // Appends, keeping shapes already in out.
    out.push_back({ColliderShape::Kind::Box, offset(), size_, 0});
}

}  // namespace engine
