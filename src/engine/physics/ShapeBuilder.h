#pragma once
// Internal to the physics world: turns a collider's shapes (its object's
// local space) into Box2D shapes in the frame of the body they are attached
// to. Boxes go through the object's full transform, so a turned or sheared
// parent turns them too; circles take the larger scale axis. Shapes too small
// for Box2D to handle (a side under its linear slop) are left out.
#include <box2d/box2d.h>

#include <functional>

namespace engine {

class Collider2D;

// Calls `add` with each shape; false when some shape had to be left out.
bool forEachBodyShape(const Collider2D& collider, const b2Transform& bodyFrame,
                      const std::function<void(const b2Shape&)>& add);

}  // namespace engine
