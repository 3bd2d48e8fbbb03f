/*
 * Turns a lasting push by the player into one short slide. Contact callbacks arm the push and run
 * down its timer, startStep fixes the target, and onUpdate moves the block there frame by frame.
 * The pushing_ and moving_ flags separate the two phases: starting a step ends the push, and no
 * push is armed during a slide.
 */
#include "overworld/props/Block.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "overworld/walker/PlayerController.h"

namespace tunefall {
namespace {

using engine::Vec2;
using engine::Vec3;

const bool registered = engine::ComponentType::registerType<Block>();

// Compared with a squared speed, so it stands for a speed of 0.00001.
constexpr float kStill = 1e-10f;

Vec2 horizontal(Vec2 v) { return v.x < 0 ? Vec2{-1, 0} : (v.x > 0 ? Vec2{1, 0} : Vec2{}); }
Vec2 vertical(Vec2 v) { return v.y > 0 ? Vec2{0, 1} : (v.y < 0 ? Vec2{0, -1} : Vec2{}); }

bool isNone(Vec2 v) { return v.x == 0 && v.y == 0; }

}  // namespace

void Block::onCreate() {
    boxCollider_ = sceneObject().getComponent<engine::BoxCollider2D>();
    if (!boxCollider_) ShowMissingCollider();
    body_ = sceneObject().getComponent<engine::Rigidbody2D>();
    if (!body_) body_ = sceneObject().addComponent<engine::Rigidbody2D>();
    // A kinematic body is not moved by forces, so the walker cannot shove the block; onUpdate sets
    // its position.
    body_->setBodyType(engine::RigidbodyType2D::Kinematic);
    body_->setFixedRotation(true);
    pushTimer_ = waitTime;
    restPosition_ = transform().position();
}

void Block::ShowMissingCollider() {
    engine::Log::error("Block :: " + sceneObject().name() + " has no box collider and cannot be pushed");
    if (auto* sprite = sceneObject().getComponentInChildren<engine::SpriteRenderer>()) {
        sprite->setColor({1, 0, 0, 1});
    }
}

void Block::onStart() {
    // Remembers the normal speed before a slide lowers it, to be restored when the step ends.
    if (const PlayerController* walker = PlayerController::instance->get()) playerSpeed_ = walker->moveSpeed;
}

void Block::onCollisionEnter2D(const engine::Contact2D& contact) {
    if (contact.otherTag != "Player" || !isMoveable || moving_) return;
    pushing_ = true;
    pushTimer_ = waitTime;
}

void Block::onCollisionExit2D(const engine::Contact2D& contact) {
    if (contact.otherTag == "Player" && pushing_) pushing_ = false;
}

void Block::onCollisionStay2D(const engine::Contact2D& contact) {
    const Vec2 v = contact.relativeVelocity;
    if (v.x * v.x + v.y * v.y < kStill) pushTimer_ = waitTime;
    if (contact.otherTag != "Player" || !pushing_) return;
    const Vec2 direction = countedPush(v);
    if (isNone(direction)) return;
    // Counts down only while the push goes an allowed way. With waitTime 0.75 and frames of 0.1 s,
    // the eighth counted frame brings it to -0.05 and starts the step.
    pushTimer_ -= engine::Time::deltaTime();
    if (pushTimer_ < 0) startStep(direction);
}

Vec2 Block::countedPush(Vec2 v) const {
    switch (moveDirection) {
        case BlockMoveDirection::left: return v.x < 0 ? Vec2{-1, 0} : Vec2{};
        case BlockMoveDirection::right: return v.x > 0 ? Vec2{1, 0} : Vec2{};
        case BlockMoveDirection::up: return v.y > 0 ? Vec2{0, 1} : Vec2{};
        case BlockMoveDirection::down: return v.y < 0 ? Vec2{0, -1} : Vec2{};
        case BlockMoveDirection::left_right: return horizontal(v);
        case BlockMoveDirection::up_down: return vertical(v);
        // Sideways wins over up and down: (-0.2, 3) gives (-1, 0), so a step is never diagonal.
        case BlockMoveDirection::left_right_up_down: return isNone(horizontal(v)) ? vertical(v) : horizontal(v);
    }
    return {};
}

void Block::startStep(Vec2 direction) {
    pushing_ = false;
    moving_ = true;
    // From rest at (2, 3), a push to the right aims at (2.1, 3); z becomes 0.
    targetPosition_ = {restPosition_.x + direction.x * kStep, restPosition_.y + direction.y * kStep, 0};
}

void Block::onUpdate() {
    if (!moving_) return;
    PlayerController* walker = PlayerController::instance->get();
    if (walker) walker->moveSpeed = kSlidingWalkerSpeed;
    const Vec3 at = transform().position();
    const Vec3 towards = targetPosition_ - at;
    const float distance = towards.length();
    const float reach = moveSpeed * engine::Time::deltaTime();
    // Lands exactly on the target once it is within reach, which the equality test below needs to
    // end the step. It also avoids dividing by a zero distance.
    transform().setPosition(distance <= reach ? targetPosition_ : at + towards * (reach / distance));
    if (!(transform().position() == targetPosition_)) return;
    restPosition_ = targetPosition_;
    moving_ = false;
    if (walker) walker->moveSpeed = playerSpeed_;
}

}  // namespace tunefall
