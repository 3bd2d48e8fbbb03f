#pragma once
// Internal to the physics world: what it keeps per Box2D body and per
// collider. Components are unregistered in their onDisable, before their
// memory can go, so the raw pointers here never dangle.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/object/Ref.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;

struct BodySlot {
    b2Body* body = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // none: the static body of one collider
    SceneObject* object = nullptr;     // whose transform the body follows
    // The transform as the body last saw it; a difference means code moved it.
    Vec2 syncedPosition;
    float syncedRotation = 0;
};

struct ColliderSlot {
    Collider2D* collider = nullptr;
    Ref<Collider2D> ref;
    std::uint64_t serial = 0;  // enable order: decides every order physics reports in
    BodySlot* body = nullptr;  // none until built
    std::unique_ptr<BodySlot> ownBody;
    std::vector<b2Fixture*> fixtures;
    bool built = false;
};

inline ColliderSlot* slotOf(b2Fixture* fixture) {
    return reinterpret_cast<ColliderSlot*>(fixture->GetUserData().pointer);
}

}  // namespace engine
