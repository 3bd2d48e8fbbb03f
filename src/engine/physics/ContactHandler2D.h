#pragma once
// Components that want to hear about contacts implement this interface. A
// contact between two colliders is reported to the components of both
// colliders' objects (and of their bodies' objects when those differ), once
// per fixed step: enter in the step in which the two start to touch (for a
// body created or moved inside a trigger, its first step), stay in every
// following step, exit in the step they part, or in the next step when one of
// them was disabled or destroyed. Two colliders made of several shapes make
// one contact while any of their shapes touch. Triggers call the trigger
// hooks, solid colliders the collision hooks.
#include <string>

#include "engine/math/Vec.h"

namespace engine {

class Collider2D;
class SceneObject;

// Valid during the call only.
struct Contact2D {
    Collider2D* collider = nullptr;       // this side's
    Collider2D* otherCollider = nullptr;  // none when destroyed meanwhile
    SceneObject* otherObject = nullptr;   // likewise
    std::string otherTag;
    // The other body's velocity minus this one's. For solid contacts it is
    // sampled while the step solves them: read after the step, a push
    // against a block would already have been cancelled out.
    Vec2 relativeVelocity;
};

class ContactHandler2D {
public:
    virtual ~ContactHandler2D() = default;

    virtual void onTriggerEnter2D(const Contact2D&) {}
    virtual void onTriggerStay2D(const Contact2D&) {}
    virtual void onTriggerExit2D(const Contact2D&) {}
    virtual void onCollisionEnter2D(const Contact2D&) {}
    virtual void onCollisionStay2D(const Contact2D&) {}
    virtual void onCollisionExit2D(const Contact2D&) {}
};

}  // namespace engine
