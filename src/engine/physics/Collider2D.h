#pragma once
// A shape that takes part in 2D physics: solid (it collides) or a trigger (it
// only reports overlaps). It belongs to the nearest live Rigidbody2D on its
// own object or a parent; without one it is a static body of its own that
// follows its object's transform. Shapes are given in the object's local
// space, so they turn and scale with it; `offset` moves them within it.
// Changes of a collider's shape are applied before the next physics step.
#include <vector>

#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace engine {

class Rigidbody2D;

struct ColliderShape {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 center;   // local space of the collider's object
    Vec2 size;     // boxes
    float radius = 0;  // circles
};

class Collider2D : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    // The shapes this collider is made of, in its object's local space.
    virtual void collectShapes(std::vector<ColliderShape>& out) const = 0;
    // The live body it belongs to; none for a static collider.
    Rigidbody2D* attachedRigidbody() const;

    static void describe(Schema<Collider2D>& s) {
        s.field("isTrigger", &Collider2D::isTrigger_).field("offset", &Collider2D::offset_);
    }

protected:
    void onEnable() override;
    void onDisable() override;
    // Rebuilds the collider's shapes before the next step.
    void shapeChanged();

private:
    bool isTrigger_ = false;
    Vec2 offset_;
};

}  // namespace engine
