/*
 * Carries a collider's shapes from local space to world space with the object's affine transform,
 * then into the body's frame with the inverse of the body transform. Boxes travel as four corners
 * and become polygons; circles travel as a centre, with the radius scaled separately. A shape that
 * passes its size check goes to the caller's callback at once.
 */
#include "engine/physics/ShapeBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"

namespace engine {
namespace {

b2Vec2 toBody(const b2Transform& bodyFrame, Vec2 world) { return b2MulT(bodyFrame, b2Vec2(world.x, world.y)); }

// Box2D needs a real area and sides longer than its slop.
bool usable(const std::array<b2Vec2, 4>& corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (b2Distance(corners[i], corners[(i + 1) % corners.size()]) < b2_linearSlop) return false;
    }
    // The corners form a parallelogram, so two edges from corner 0 give its area: edges (2, 0) and
    // (0, 1) give 2. A strong shear can flatten a box to almost nothing while its sides stay long.
    const float area = std::fabs(b2Cross(corners[1] - corners[0], corners[3] - corners[0]));
    return area > b2_linearSlop * b2_linearSlop;
}

bool addBox(const ColliderShape& shape, const Affine2D& toWorld, const b2Transform& bodyFrame,
            const std::function<void(const b2Shape&)>& add) {
    const Vec2 half = shape.size / 2;
    const std::array<Vec2, 4> local{shape.center + Vec2{-half.x, -half.y}, shape.center + Vec2{half.x, -half.y},
                                    shape.center + Vec2{half.x, half.y}, shape.center + Vec2{-half.x, half.y}};
    std::array<b2Vec2, 4> corners;
    for (std::size_t i = 0; i < local.size(); ++i) corners[i] = toBody(bodyFrame, toWorld.apply(local[i]));
    if (!usable(corners)) return false;
    b2PolygonShape polygon;
    // A mirroring scale reverses the winding of the corners; Set builds its own convex hull, so
    // their order does not matter to it.
    polygon.Set(corners.data(), static_cast<int32>(corners.size()));
    add(polygon);
    return true;
}

bool addCircle(const ColliderShape& shape, const Collider2D& collider, const Affine2D& toWorld,
               const b2Transform& bodyFrame, const std::function<void(const b2Shape&)>& add) {
    const Vec3 scale = collider.transform().lossyScale();
    const float radius = shape.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    // Negated comparison, so that a NaN radius is refused too.
    if (!(radius >= b2_linearSlop)) return false;
    b2CircleShape circle;
    circle.m_p = toBody(bodyFrame, toWorld.apply(shape.center));
    circle.m_radius = radius;
    add(circle);
    return true;
}

}  // namespace

bool forEachBodyShape(const Collider2D& collider, const b2Transform& bodyFrame,
                      const std::function<void(const b2Shape&)>& add) {
    std::vector<ColliderShape> shapes;
    collider.collectShapes(shapes);
    const Affine2D toWorld = collider.transform().localToWorld();
    bool allAdded = true;
    for (const ColliderShape& shape : shapes) {
        const bool added = shape.kind == ColliderShape::Kind::Box ? addBox(shape, toWorld, bodyFrame, add)
                                                                  : addCircle(shape, collider, toWorld, bodyFrame, add);
        // `added` is computed before this line, so one refused shape does not keep later ones from
        // being added.
        allAdded = allAdded && added;
    }
    return allAdded;
}

}  // namespace engine
