/*
 * Keeps Box2D's bodies and fixtures in line with the enabled components and runs the step.
 * Enabling a component only queues it, and a reshape only tears its fixtures down; `synchronize`
 * later creates the pending bodies, builds the unbuilt colliders and moves bodies after their
 * transforms. `step` and both overlap queries start with it. Box2D's user data holds raw pointers
 * to the slots, so slots live behind `unique_ptr` and a collider is unbuilt before its slot or its
 * shared body goes.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {
namespace {

constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

b2BodyType box2dType(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    return b2_staticBody;
}

bool isUnder(const SceneObject& object, const SceneObject& ancestor) {
    return &object == &ancestor || object.isChildOf(&ancestor);
}

// Fixtures have density 1, so Box2D derives a mass from their area, which is scaled here to the
// rigidbody's. A 2 by 3 box gives 6; for a `mass` of 3 the inertia is halved and the centre of
// mass stays. Box2D recalculates the mass when fixtures come or go, so this must run again after
// such a change.
void applySettings(b2Body& body, const Rigidbody2D& rigidbody) {
    body.SetType(box2dType(rigidbody.bodyType()));
    body.SetFixedRotation(rigidbody.fixedRotation());
    body.SetLinearDamping(rigidbody.linearDrag());
    if (rigidbody.bodyType() != RigidbodyType2D::Dynamic) return;
    body.ResetMassData();
    b2MassData mass;
    body.GetMassData(&mass);
    // Without shapes there is no mass to scale from, and the ratio would divide by zero. A
    // rigidbody mass of 0 or less leaves the mass of the shapes.
    if (mass.mass <= 0 || rigidbody.mass() <= 0) return;
    mass.I *= rigidbody.mass() / mass.mass;
    mass.mass = rigidbody.mass();
    body.SetMassData(&mass);
}

}  // namespace

struct PhysicsWorld::Impl {
    b2World world{b2Vec2(0, 0)};
    ContactRecorder contacts;
    // Bodies of rigidbodies, in the order they were made.
    std::vector<std::unique_ptr<BodySlot>> bodies;
    std::vector<Rigidbody2D*> pendingBodies;
    // In enable order.
    std::vector<std::unique_ptr<ColliderSlot>> colliders;
    std::uint64_t nextSerial = 1;

    Impl() {
        world.SetAllowSleeping(false);
        world.SetContactListener(&contacts);
    }

    ColliderSlot* slotOf(const Collider2D& collider) {
        auto it = std::find_if(colliders.begin(), colliders.end(),
                               [&collider](const auto& slot) { return slot->collider == &collider; });
        return it == colliders.end() ? nullptr : it->get();
    }

    BodySlot* bodySlotOf(const Rigidbody2D& rigidbody) {
        auto it = std::find_if(bodies.begin(), bodies.end(),
                               [&rigidbody](const auto& slot) { return slot->rigidbody == &rigidbody; });
        return it == bodies.end() ? nullptr : it->get();
    }

    // Makes a body at the object's transform and records that transform as synced, so `follow`
    // leaves a new body alone. The b2Body belongs to the world: dropping the slot does not destroy
    // it.
    std::unique_ptr<BodySlot> makeBody(SceneObject& object, Rigidbody2D* rigidbody) {
        auto slot = std::make_unique<BodySlot>();
        const Transform& transform = object.transform();
        slot->object = &object;
        slot->rigidbody = rigidbody;
        slot->syncedPosition = transform.position().xy();
        slot->syncedRotation = transform.rotation();
        b2BodyDef def;
        def.type = rigidbody ? box2dType(rigidbody->bodyType()) : b2_staticBody;
        def.position.Set(slot->syncedPosition.x, slot->syncedPosition.y);
        def.angle = slot->syncedRotation * kRadiansPerDegree;
        def.userData.pointer = reinterpret_cast<uintptr_t>(slot.get());
        slot->body = world.CreateBody(&def);
        return slot;
    }

    // Takes the collider's fixtures out of Box2D and leaves the slot to be built by the next
    // `synchronize`. Destroying a touching fixture makes Box2D call `EndContact` at once, which
    // reads the slot through the fixture, so the slot must still exist. The exit itself waits for
    // a report.
    void unbuild(ColliderSlot& slot) {
        if (!slot.built) return;
        BodySlot* shared = slot.ownBody ? nullptr : slot.body;
        if (slot.ownBody) {
            world.DestroyBody(slot.ownBody->body);
            slot.ownBody.reset();
        } else if (shared) {
            for (b2Fixture* fixture : slot.fixtures) shared->body->DestroyFixture(fixture);
            applySettings(*shared->body, *shared->rigidbody);
        }
        slot.fixtures.clear();
        slot.body = nullptr;
        slot.built = false;
    }

    void build(ColliderSlot& slot) {
        Collider2D& collider = *slot.collider;
        // A rigidbody without a Box2D body yet does not count; when `createBody` makes one, it
        // unbuilds the collider so that it moves over.
        if (Rigidbody2D* rigidbody = collider.attachedRigidbody(); rigidbody && rigidbody->body_) {
            slot.body = bodySlotOf(*rigidbody);
        } else {
            slot.ownBody = makeBody(collider.sceneObject(), nullptr);
            slot.body = slot.ownBody.get();
        }
        b2Body& body = *slot.body->body;
        const bool complete = forEachBodyShape(collider, body.GetTransform(), [&](const b2Shape& shape) {
            b2FixtureDef def;
            def.shape = &shape;
            def.density = 1;
            def.friction = 0;  // top-down: walking along a wall must not stick to it
            def.isSensor = collider.isTrigger();
            def.userData.pointer = reinterpret_cast<uintptr_t>(&slot);
            // Box2D copies the shape, so it need only live for this call.
            slot.fixtures.push_back(body.CreateFixture(&def));
        });
        if (!complete)
            Log::warning("A collider shape too small to collide is left out :: " + collider.sceneObject().toString());
        // Set even when a shape was left out, so the warning comes once per build and not on every
        // step.
        slot.built = true;
        if (slot.body->rigidbody) applySettings(body, *slot.body->rigidbody);
    }

    void createBody(Rigidbody2D& rigidbody) {
        std::unique_ptr<BodySlot> slot = makeBody(rigidbody.sceneObject(), &rigidbody);
        rigidbody.body_ = slot->body;
        // Brings in a velocity that was set before the body existed or kept by `remove`.
        slot->body->SetLinearVelocity(b2Vec2(rigidbody.velocity_.x, rigidbody.velocity_.y));
        applySettings(*slot->body, rigidbody);
        bodies.push_back(std::move(slot));
        // Colliders below it that belonged elsewhere now belong to it.
        for (auto& collider : colliders) {
            if (isUnder(collider->collider->sceneObject(), rigidbody.sceneObject())) unbuild(*collider);
        }
    }

    static void follow(BodySlot& slot) {
        const Transform& transform = slot.object->transform();
        const Vec2 position = transform.position().xy();
        const float rotation = transform.rotation();
        if (position == slot.syncedPosition && rotation == slot.syncedRotation) return;
        slot.body->SetTransform(b2Vec2(position.x, position.y), rotation * kRadiansPerDegree);
        slot.syncedPosition = position;
        slot.syncedRotation = rotation;
    }

    static void writeBack(BodySlot& slot) {
        if (slot.body->GetType() == b2_staticBody) return;
        Transform& transform = slot.object->transform();
        const b2Vec2 position = slot.body->GetPosition();
        transform.setPosition({position.x, position.y, transform.position().z});
        if (!slot.rigidbody->fixedRotation()) transform.setRotation(slot.body->GetAngle() / kRadiansPerDegree);
        // Read back from the transform, not taken from the body: if the transform rounds what it
        // is given, `follow` would take the difference for a move by code.
        slot.syncedPosition = transform.position().xy();
        slot.syncedRotation = transform.rotation();
    }

    // Box2D first finds fixtures by bounding boxes, which it keeps slightly enlarged; `overlaps`
    // then tests the real shape. A collider with three overlapping fixtures is listed once.
    // Sorting by serial is needed because the order in which Box2D's tree yields fixtures depends
    // on how the tree was built.
    template <class Test>
    std::vector<Collider2D*> query(const b2AABB& box, Test&& overlaps) {
        struct Collector : b2QueryCallback {
            std::vector<b2Fixture*> found;
            bool ReportFixture(b2Fixture* fixture) override {
                found.push_back(fixture);
                return true;
            }
        } collector;
        world.QueryAABB(&collector, box);
        std::vector<ColliderSlot*> hits;
        for (b2Fixture* fixture : collector.found) {
            // Qualified, since the member `slotOf` hides the free function.
            ColliderSlot* slot = engine::slotOf(fixture);
            if (std::find(hits.begin(), hits.end(), slot) == hits.end() && overlaps(*fixture)) hits.push_back(slot);
        }
        std::sort(hits.begin(), hits.end(),
                  [](const ColliderSlot* a, const ColliderSlot* b) { return a->serial < b->serial; });
        std::vector<Collider2D*> result;
        for (ColliderSlot* slot : hits) result.push_back(slot->collider);
        return result;
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

// Defined here because `unique_ptr` needs the complete `Impl` to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::current() { return Engine::require().physics(); }

void PhysicsWorld::synchronize() {
    std::vector<Rigidbody2D*> pending = std::move(impl_->pendingBodies);
    impl_->pendingBodies.clear();
    // Bodies come before colliders so that `build` finds `body_` set and does not make a static
    // body first.
    for (Rigidbody2D* rigidbody : pending) impl_->createBody(*rigidbody);
    for (auto& slot : impl_->colliders) {
        if (!slot->built) impl_->build(*slot);
    }
    for (auto& slot : impl_->bodies) Impl::follow(*slot);
    for (auto& slot : impl_->colliders) {
        if (slot->ownBody) Impl::follow(*slot->ownBody);
    }
}

void PhysicsWorld::step(float seconds) {
    synchronize();
    // Must precede the Box2D step, so that `PreSolve` stamps its samples with the number `report`
    // compares.
    impl_->contacts.beginStep();
    impl_->world.Step(seconds, kVelocityIterations, kPositionIterations);
    // Done before the report, so handlers see the transforms as the step left them.
    for (auto& slot : impl_->bodies) Impl::writeBack(*slot);
    impl_->contacts.report([this](const Collider2D& collider) { return velocityOf(collider); });
}

std::vector<Collider2D*> PhysicsWorld::overlapBox(Vec2 center, Vec2 size, float degrees) {
    synchronize();
    b2PolygonShape box;
    // Centre and angle go into the polygon itself, so its transform is the identity. Halves below
    // `b2_linearSlop` are raised to it: a size of (2, 0) gives half extents of 1 and
    // `b2_linearSlop`, not a polygon without area.
    box.SetAsBox(std::max(size.x / 2, b2_linearSlop), std::max(size.y / 2, b2_linearSlop), b2Vec2(center.x, center.y),
                 degrees * kRadiansPerDegree);
    b2AABB bounds;
    box.ComputeAABB(&bounds, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
    const b2Transform identity(b2Vec2(0, 0), b2Rot(0));
    return impl_->query(bounds, [&](const b2Fixture& fixture) {
        return b2TestOverlap(&box, 0, fixture.GetShape(), 0, identity, fixture.GetBody()->GetTransform());
    });
}

std::vector<Collider2D*> PhysicsWorld::overlapPoint(Vec2 point) {
    synchronize();
    const b2Vec2 p(point.x, point.y);
    b2AABB bounds;
    // A tiny box around the point finds the candidates; `TestPoint` decides.
    bounds.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
    bounds.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
    return impl_->query(bounds, [&](const b2Fixture& fixture) { return fixture.TestPoint(p); });
}

std::size_t PhysicsWorld::bodyCount() const { return static_cast<std::size_t>(impl_->world.GetBodyCount()); }

// Colliders still waiting to be built count as zero.
std::size_t PhysicsWorld::shapeCount() const {
    std::size_t count = 0;
    for (const auto& slot : impl_->colliders) count += slot->fixtures.size();
    return count;
}

std::size_t PhysicsWorld::contactCount() const { return impl_->contacts.pairCount(); }

void PhysicsWorld::add(Collider2D& collider) {
    if (impl_->slotOf(collider)) return;
    auto slot = std::make_unique<ColliderSlot>();
    slot->collider = &collider;
    slot->ref = &collider;
    // Serials are not reused, so a collider disabled and enabled again sorts as the newest.
    slot->serial = impl_->nextSerial++;
    impl_->colliders.push_back(std::move(slot));
}

void PhysicsWorld::remove(Collider2D& collider) {
    auto& colliders = impl_->colliders;
    auto it =
        std::find_if(colliders.begin(), colliders.end(), [&](const auto& slot) { return slot->collider == &collider; });
    if (it == colliders.end()) return;
    impl_->unbuild(**it);
    colliders.erase(it);
}

// The slot keeps its serial and place, and its fixtures come back with the next `synchronize`. A
// pair that touched before and still touches is reported as an exit followed by an enter.
void PhysicsWorld::reshape(Collider2D& collider) {
    if (ColliderSlot* slot = impl_->slotOf(collider)) impl_->unbuild(*slot);
}

void PhysicsWorld::add(Rigidbody2D& body) {
    if (body.body_ ||
        std::find(impl_->pendingBodies.begin(), impl_->pendingBodies.end(), &body) != impl_->pendingBodies.end()) {
        return;
    }
    impl_->pendingBodies.push_back(&body);
}

void PhysicsWorld::remove(Rigidbody2D& body) {
    // A body enabled and disabled again before the next `synchronize` never reaches Box2D.
    std::erase(impl_->pendingBodies, &body);
    auto& bodies = impl_->bodies;
    auto it = std::find_if(bodies.begin(), bodies.end(), [&](const auto& slot) { return slot->rigidbody == &body; });
    if (it == bodies.end()) return;
    // Must precede DestroyBody, which would free fixtures the slots still list. These colliders
    // are built again by the next `synchronize`, onto another body or as static ones.
    for (auto& collider : impl_->colliders) {
        if (collider->body == it->get()) impl_->unbuild(*collider);
    }
    // Kept for the time without a body, so that enabling it again resumes the motion.
    body.velocity_ = {body.body_->GetLinearVelocity().x, body.body_->GetLinearVelocity().y};
    impl_->world.DestroyBody(body.body_);
    body.body_ = nullptr;
    bodies.erase(it);
}

void PhysicsWorld::settingsChanged(Rigidbody2D& body) {
    if (body.body_) applySettings(*body.body_, body);
}

Vec2 PhysicsWorld::velocityOf(const Collider2D& collider) const {
    const Rigidbody2D* body = collider.attachedRigidbody();
    return body ? body->velocity() : Vec2{};
}

}  // namespace engine
