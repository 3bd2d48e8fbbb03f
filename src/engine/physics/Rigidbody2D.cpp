/*
 * Holds a body's settings and velocity as plain fields while it has no Box2D body, and passes
 * changes on to that body once `PhysicsWorld` has made it.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/object/ComponentType.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
const bool registered = ComponentType::registerType<Rigidbody2D>();
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    settingsChanged();
}

void Rigidbody2D::setFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    settingsChanged();
}

void Rigidbody2D::setMass(float mass) {
    mass_ = mass;
    settingsChanged();
}

void Rigidbody2D::setLinearDrag(float drag) {
    linearDrag_ = drag;
    settingsChanged();
}

// Box2D's value wins while a body exists, since the solver and drag change it and `velocity_` is
// not updated by steps.
Vec2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    const b2Vec2 velocity = body_->GetLinearVelocity();
    return {velocity.x, velocity.y};
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

void Rigidbody2D::onEnable() { PhysicsWorld::current().add(*this); }

void Rigidbody2D::onDisable() { PhysicsWorld::current().remove(*this); }

// Without a body nothing is lost: the fields are read when it is created.
void Rigidbody2D::settingsChanged() {
    if (body_) PhysicsWorld::current().settingsChanged(*this);
}

}  // namespace engine
