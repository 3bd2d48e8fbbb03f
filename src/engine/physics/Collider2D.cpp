/*
 * Keeps the physics world in step with a collider: enabling adds it, disabling removes it, and
 * shape changes in between are passed on.
 */
#include "engine/physics/Collider2D.h"

#include "engine/object/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void Collider2D::setTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider2D::setOffset(Vec2 offset) {
    if (offset_ == offset) return;
    offset_ = offset;
    shapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const SceneObject* object = &sceneObject(); object; object = object->parent()) {
        // The nearest active and enabled body wins, starting on the collider's own object; a
        // disabled one is skipped and the search continues upwards.
        for (Rigidbody2D* body : object->getComponents<Rigidbody2D>()) {
            if (body->isActiveAndEnabled()) return body;
        }
    }
    return nullptr;
}

void Collider2D::onEnable() { PhysicsWorld::current().add(*this); }

void Collider2D::onDisable() { PhysicsWorld::current().remove(*this); }

void Collider2D::shapeChanged() {
    // The world holds only enabled colliders, so there is nothing to reshape otherwise.
    if (isActiveAndEnabled()) PhysicsWorld::current().reshape(*this);
}

}  // namespace engine
