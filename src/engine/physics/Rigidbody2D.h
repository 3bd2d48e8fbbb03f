#pragma once
// A body that physics moves: its colliders (on its object and the children
// without a body of their own) move with it. The world has no gravity.
//   dynamic    moved by its velocity and pushed by solid contacts;
//   kinematic  moved by its velocity only, never pushed;
//   static     never moved by physics.
// Contacts need at least one dynamic body: a kinematic body reports nothing
// with static or kinematic colliders, triggers included, so anything that
// must notice trigger zones (a walker, a character) is dynamic.
// After each step a moving body writes its position (and, without
// `fixedRotation`, its rotation) to its transform; a transform moved by
// code is followed before the next step, keeping the velocity.
#include <array>
#include <string_view>
#include <utility>

#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

template <>
struct EnumNames<RigidbodyType2D> {
    static constexpr std::array<std::pair<std::string_view, RigidbodyType2D>, 3> values{
        {{"dynamic", RigidbodyType2D::Dynamic},
         {"kinematic", RigidbodyType2D::Kinematic},
         {"static", RigidbodyType2D::Static}}};
};

class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return bodyType_; }
    void setBodyType(RigidbodyType2D type);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool fixed);
    float mass() const { return mass_; }
    void setMass(float mass);
    // Fraction of the velocity lost per second, as Box2D's linear damping.
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float drag);

    // World units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);

    static void describe(Schema<Rigidbody2D>& s) {
        s.field("bodyType", &Rigidbody2D::bodyType_)
            .field("fixedRotation", &Rigidbody2D::fixedRotation_)
            .field("mass", &Rigidbody2D::mass_)
            .field("linearDrag", &Rigidbody2D::linearDrag_);
    }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    void settingsChanged();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool fixedRotation_ = false;
    float mass_ = 1;
    float linearDrag_ = 0;
    Vec2 velocity_;           // kept until the body exists
    b2Body* body_ = nullptr;  // owned by the physics world
};

}  // namespace engine
