/*
 * Forwards each query to the running engine's physics world, which synchronizes with the scene
 * first and so may build bodies.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::vector<Collider2D*> Physics2D::overlapBox(Vec2 center, Vec2 size, float degrees) {
    return PhysicsWorld::current().overlapBox(center, size, degrees);
}

std::vector<Collider2D*> Physics2D::overlapPoint(Vec2 point) { return PhysicsWorld::current().overlapPoint(point); }

}  // namespace engine
