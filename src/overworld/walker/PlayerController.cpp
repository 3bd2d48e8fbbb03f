/*
 * Moves the walker from stick input, keeps it inside its limits, stores its position and starts
 * the action of the zones it enters. Each update sets the body's velocity and then clamps the
 * transform; the limits are very wide until SetBounds narrows them. Each save goes through
 * storePosition, which prefers a return point to the walker's own place. PlaceAt and the trigger
 * callbacks share placedInside_, the list of zones that stay silent until the walker leaves them.
 */
#include "overworld/walker/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/characters/ActionManager.h"
#include "overworld/teleports/TeleportToScene.h"
#include "services/UserLocalData.h"

namespace tunefall {
namespace {

using namespace engine;

const bool registered = ComponentType::registerType<PlayerController>();

const Vec3 kBoundsInset{0.5f, 1, 0};

// Gives -1 for zero, so GetMoveDirection calls it only with the larger axis, which is non-zero
// there.
float sign(float x) { return x > 0 ? 1.0f : -1.0f; }

// Lower and upper limits of one axis; a range too short is its middle.
std::pair<float, float> limitsOf(float low, float high) {
    if (low <= high) return {low, high};
    const float middle = (low + high) / 2;
    return {middle, middle};
}

// The world rectangle the object's colliders cover.
std::optional<Rect> collidersBounds(const SceneObject& object) {
    // Stays empty when no collider has a shape, which callers must tell apart from a rectangle of
    // no size.
    std::optional<Rect> bounds;
    for (Collider2D* collider : object.getComponentsInChildren<Collider2D>()) {
        std::vector<ColliderShape> shapes;
        collider->collectShapes(shapes);
        const Affine2D toWorld = collider->transform().localToWorld();
        for (const ColliderShape& shape : shapes) {
            // A shape that is not a box is measured by the square around its radius.
            const Vec2 half =
                shape.kind == ColliderShape::Kind::Box ? shape.size / 2 : Vec2{shape.radius, shape.radius};
            const Rect world =
                boundsOf({toWorld.apply(shape.center - half), toWorld.apply(shape.center + Vec2{half.x, -half.y}),
                          toWorld.apply(shape.center + half), toWorld.apply(shape.center + Vec2{-half.x, half.y})});
            if (!bounds) {
                bounds = world;
                continue;
            }
            const float x0 = std::min(bounds->x, world.x), y0 = std::min(bounds->y, world.y);
            const float x1 = std::max(bounds->xMax(), world.xMax()), y1 = std::max(bounds->yMax(), world.yMax());
            bounds = Rect{x0, y0, x1 - x0, y1 - y0};
        }
    }
    return bounds;
}

}  // namespace

void PlayerController::onCreate() {
    instance = this;
    // Made now, so the store is there for the save when this walker goes.
    UserLocalData::Instance();
    rigidBody_ = getComponent<Rigidbody2D>();
    animator_ = getComponentInChildren<Animator>(true);
}

Vec2 PlayerController::GetMoveDirection() {
    const float h = Input::getAxisRaw("Horizontal");
    const float v = Input::getAxisRaw("Vertical");
    if (h == 0 && v == 0) return {0, 0};
    // Dividing by the larger axis's size keeps the other's sign and proportion: a stick at (0.5,
    // -0.25) gives (1, -0.5), which at a moveSpeed of 4 is a velocity of (4, -2).
    if (std::fabs(h) >= std::fabs(v)) return {sign(h), v / std::fabs(h)};
    return {h / std::fabs(v), sign(v)};
}

void PlayerController::onUpdate() {
    walk(GetMoveDirection());
    clampIntoLimits();
}

void PlayerController::walk(Vec2 direction) {
    Rigidbody2D* body = rigidBody_.get();
    // While held, the velocity is set to zero rather than left alone; otherwise the body could
    // keep its last speed.
    if (body) body->setVelocity(canMove ? direction * moveSpeed : Vec2{});
    Animator* walkAnimation = animator_.get();
    if (!walkAnimation) return;
    const Vec2 velocity = body ? body->velocity() : Vec2{};
    walkAnimation->setFloat("moveX", velocity.x);
    walkAnimation->setFloat("moveY", velocity.y);
    // The exact comparison with 1 works because GetMoveDirection takes its larger axis from
    // sign(). At rest both are 0, so lastMoveX and lastMoveY keep the last direction walked.
    const bool offCentre = std::fabs(direction.x) == 1 || std::fabs(direction.y) == 1;
    if (offCentre && canMove) {
        walkAnimation->setFloat("lastMoveX", direction.x);
        walkAnimation->setFloat("lastMoveY", direction.y);
    }
}

void PlayerController::clampIntoLimits() {
    Vec3 position = transform().position();
    const Vec3 clamped{std::clamp(position.x, bottomLeftLimit.x, topRightLimit.x),
                       std::clamp(position.y, bottomLeftLimit.y, topRightLimit.y), position.z};
    // The transform is written only when a limit was actually crossed.
    if (!(clamped == position)) transform().setPosition(clamped);
}

void PlayerController::SetBounds(Vec3 bottomLeft, Vec3 topRight) {
    // For a map from 0 to 10 the x limits are 0.5 and 9.5. For one from 0 to 0.8 the inset ends
    // cross at 0.5 and 0.3, so both become 0.4 and the clamp stays valid.
    const auto [left, right] = limitsOf(bottomLeft.x + kBoundsInset.x, topRight.x - kBoundsInset.x);
    const auto [bottom, top] = limitsOf(bottomLeft.y + kBoundsInset.y, topRight.y - kBoundsInset.y);
    bottomLeftLimit = {left, bottom, bottomLeft.z};
    topRightLimit = {right, top, topRight.z};
}

void PlayerController::SavePosition() { storePosition(UserLocalData::Instance()); }

void PlayerController::storePosition(UserLocalData* progress) {
    // onDestroy may pass null when the store is already gone; nothing is saved then.
    if (!progress) return;
    Vec3 position = transform().position();
    // The copied return position wins, then the live position of playerPosSaved, then the walker's
    // own.
    if (returnPosition_) {
        position = *returnPosition_;
    } else if (Transform* point = playerPosSaved.get()) {
        position = point->position();
    }
    progress->setCurrentPlayerPositionX(position.x);
    progress->setCurrentPlayerPositionY(position.y);
}

void PlayerController::SetReturnPoint(Transform* point) {
    playerPosSaved = point;
    // The old copy is dropped first, so a null point removes the return point and the save below
    // takes the walker's own position.
    returnPosition_.reset();
    if (point) returnPosition_ = point->position();
    SavePosition();
}

void PlayerController::ClearReturnPoint() {
    playerPosSaved.reset();
    returnPosition_.reset();
}

void PlayerController::PlaceAt(Vec3 position) {
    // The move comes first because the colliders are measured at the new place. Clearing the list
    // lets zones from an earlier placement act again.
    transform().setPosition(position);
    placedInside_.clear();
    const std::optional<Rect> area = collidersBounds(sceneObject());
    if (!area) return;
    for (Collider2D* zone : Physics2D::overlapBox(area->center(), area->size())) {
        // The walker's own triggers, on itself or its children, are left out; only foreign
        // triggers are to be ignored.
        const bool own = &zone->sceneObject() == &sceneObject() || zone->sceneObject().isChildOf(&sceneObject());
        if (zone->isTrigger() && !own) placedInside_.emplace_back(zone);
    }
}

bool PlayerController::ignoresZone(const Collider2D& zone) const {
    return std::any_of(placedInside_.begin(), placedInside_.end(),
                       [&zone](const Ref<Collider2D>& placed) { return placed.get() == &zone; });
}

void PlayerController::onTriggerEnter2D(const Contact2D& contact) {
    if (!contact.otherCollider || ignoresZone(*contact.otherCollider)) return;
    startZoneAction(*contact.otherObject);
}

void PlayerController::onTriggerExit2D(const Contact2D& contact) {
    // Leaving a zone makes it active for the next entry. References whose collider no longer
    // exists are swept out in the same pass.
    std::erase_if(placedInside_, [&contact](const Ref<Collider2D>& placed) {
        return !placed || placed.get() == contact.otherCollider;
    });
}

void PlayerController::startZoneAction(SceneObject& zone) {
    if (zone.tag() == "NPC") {
        if (ActionManager* actions = zone.getComponentInChildren<ActionManager>(true)) actions->StartAction();
        // An object tagged NPC ends here even without an ActionManager, so its teleport, if it has
        // one, is not started.
        return;
    }
    if (TeleportToScene* teleport = zone.getComponent<TeleportToScene>()) teleport->StartTeleport();
}

// Objects cannot be made while the scenes are taken down: only a store that
// still exists takes the position then.
void PlayerController::onDestroy() { storePosition(UserLocalData::instance->get()); }

// The flag is ignored, so the position is saved both on pausing and on resuming; focus changes
// work the same way.
void PlayerController::onApplicationPause(bool) { SavePosition(); }

void PlayerController::onApplicationFocus(bool) { SavePosition(); }

}  // namespace tunefall
