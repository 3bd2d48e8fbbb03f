#pragma once
// The engine's 2D physics: one Box2D world without gravity, stepped once per
// fixed step after the components' fixed steps (docs/ARCHITECTURE.md). Each
// step:
//   1. synchronize: bodies and shapes for colliders and rigidbodies enabled
//      or changed since the last step are made, in the order they were
//      enabled (so a run is the same every time); bodies whose transform was
//      moved by code are moved to it;
//   2. the Box2D step (8 velocity and 3 position iterations, no sleeping, so
//      contacts are looked at on every step);
//   3. moving bodies write their positions to their transforms;
//   4. contacts are reported (ContactHandler2D).
// Nothing is changed inside the Box2D step: components hear about contacts
// only in step 4, so they may enable, disable and destroy freely.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The running engine's world; aborts when no engine runs.
    static PhysicsWorld& current();

    void step(float seconds);
    // Step 1 alone; queries run it too, so they see what the scene holds now.
    void synchronize();

    // Colliders whose shapes overlap the box (centre, size, degrees) or hold
    // the point, triggers included, in the order their bodies were made.
    std::vector<Collider2D*> overlapBox(Vec2 center, Vec2 size, float degrees = 0);
    std::vector<Collider2D*> overlapPoint(Vec2 point);

    std::size_t bodyCount() const;
    std::size_t shapeCount() const;
    // Pairs of colliders in contact after the last step.
    std::size_t contactCount() const;

    // Called by the components.
    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    void reshape(Collider2D& collider);
    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);
    void settingsChanged(Rigidbody2D& body);
    // The velocity of the body a collider belongs to (zero when static).
    Vec2 velocityOf(const Collider2D& collider) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
