#pragma once
// A block the player pushes a small step (0.1 units) by walking against it
// for `waitTime` seconds in one of its allowed directions; standing still
// against it starts the wait again. While it slides the walker slows to 1
// and gets its own speed back when the step ends. A new step needs a new
// contact. A block without a box collider is tinted red (an authoring
// mistake made visible) and cannot be pushed.
#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "overworld/props/BlockMoveDirection.h"

namespace tunefall {

class Block : public engine::Component, public engine::ContactHandler2D {
public:
    static constexpr float kStep = 0.1f;
    static constexpr float kSlidingWalkerSpeed = 1;

    bool isMoveable = true;
    BlockMoveDirection moveDirection = BlockMoveDirection::left_right_up_down;
    float waitTime = 0.75f;
    float moveSpeed = 0.75f;

    bool pushing() const { return pushing_; }
    bool moving() const { return moving_; }
    float pushTimer() const { return pushTimer_; }
    engine::Vec3 restPosition() const { return restPosition_; }

    static void describe(engine::Schema<Block>& s) {
        s.field("isMoveable", &Block::isMoveable)
            .field("moveDirection", &Block::moveDirection)
            .field("waitTime", &Block::waitTime)
            .field("moveSpeed", &Block::moveSpeed);
    }

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onCollisionEnter2D(const engine::Contact2D& contact) override;
    void onCollisionStay2D(const engine::Contact2D& contact) override;
    void onCollisionExit2D(const engine::Contact2D& contact) override;

private:
    void ShowMissingCollider();
    // The pushed direction as a unit step, or (0, 0) when this push does not count.
    engine::Vec2 countedPush(engine::Vec2 relativeVelocity) const;
    void startStep(engine::Vec2 direction);

    engine::Ref<engine::BoxCollider2D> boxCollider_;
    engine::Ref<engine::Rigidbody2D> body_;
    bool pushing_ = false;
    bool moving_ = false;
    float pushTimer_ = 0;
    engine::Vec3 restPosition_;
    engine::Vec3 targetPosition_;
    float playerSpeed_ = 0;
};

}  // namespace tunefall
