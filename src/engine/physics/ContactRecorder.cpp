/*
 * Turns Box2D's contact callbacks into one entry per collider pair and a queue of events, and
 * calls the handlers once the step is over. The callbacks touch only `pairs_` and `events_`;
 * `report` drains the queue, and handlers it calls may disable or destroy colliders, which brings
 * further `EndContact` calls while it runs. Hence it walks by index, looks pairs up again by key
 * and works on copies. `beginStep` must come before the Box2D step, since velocity samples are
 * matched to a report by step number.
 */
#include "engine/physics/ContactRecorder.h"

#include <algorithm>

#include "engine/object/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Reports that handlers cause (a destroy ends contacts) are reported in the
// same pass; a chain longer than this is a loop.
constexpr std::size_t kMaxEventsPerReport = 100000;

Vec2 toVec(const b2Vec2& v) { return {v.x, v.y}; }

void call(ContactHandler2D& handler, bool trigger, ContactPhase phase, const Contact2D& contact) {
    switch (phase) {
        case ContactPhase::Enter:
            return trigger ? handler.onTriggerEnter2D(contact) : handler.onCollisionEnter2D(contact);
        case ContactPhase::Stay:
            return trigger ? handler.onTriggerStay2D(contact) : handler.onCollisionStay2D(contact);
        case ContactPhase::Exit:
            return trigger ? handler.onTriggerExit2D(contact) : handler.onCollisionExit2D(contact);
    }
}

// The live handlers of the collider's object, then of its body's object.
std::vector<Ref<Component>> receiversOf(Collider2D& collider) {
    // A snapshot, so that handlers may change the object's components while it is being walked.
    std::vector<Ref<Component>> receivers;
    auto collect = [&receivers](const SceneObject& object) {
        for (const auto& component : object.components()) {
            if (component->isActiveAndEnabled() && dynamic_cast<ContactHandler2D*>(component.get())) {
                receivers.emplace_back(component.get());
            }
        }
    };
    collect(collider.sceneObject());
    if (Rigidbody2D* body = collider.attachedRigidbody(); body && &body->sceneObject() != &collider.sceneObject()) {
        collect(body->sceneObject());
    }
    return receivers;
}

void deliver(ContactPhase phase, bool trigger, Collider2D& self, Collider2D* other, const std::string& otherTag,
             Vec2 relativeVelocity) {
    for (const Ref<Component>& receiver : receiversOf(self)) {
        Component* component = receiver.get();
        if (!component || !component->isActiveAndEnabled()) continue;
        Contact2D contact;
        contact.collider = &self;
        contact.otherCollider = other && !other->isDestroyed() ? other : nullptr;
        contact.otherObject = contact.otherCollider ? &contact.otherCollider->sceneObject() : nullptr;
        // The saved tag stands in when the other collider is gone, so an exit can still tell what
        // was touched.
        contact.otherTag = contact.otherObject ? contact.otherObject->tag() : otherTag;
        contact.relativeVelocity = relativeVelocity;
        // The cast cannot yield null: `receiversOf` took only components that pass it.
        call(*dynamic_cast<ContactHandler2D*>(component), trigger, phase, contact);
    }
}

}  // namespace

// Both orders of a pair give one key: serials 7 and 4 make {4, 7} either way.
ContactRecorder::Key ContactRecorder::keyOf(const ColliderSlot& a, const ColliderSlot& b) {
    return a.serial < b.serial ? Key{a.serial, b.serial} : Key{b.serial, a.serial};
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    ColliderSlot* a = slotOf(contact->GetFixtureA());
    ColliderSlot* b = slotOf(contact->GetFixtureB());
    if (a->serial > b->serial) std::swap(a, b);
    const Key key = keyOf(*a, *b);
    Pair& pair = pairs_[key];
    // A new pair starts at 0, so only its first two touching shapes get past here. A collider of
    // two boxes meeting one wall counts 1, then 2, and queues a single enter.
    if (pair.touchingShapes++ > 0) return;
    pair.a = {a->ref, a->collider->sceneObject().tag(), {}};
    pair.b = {b->ref, b->collider->sceneObject().tag(), {}};
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    events_.push_back({ContactPhase::Enter, key, {}});
}

void ContactRecorder::EndContact(b2Contact* contact) {
    const Key key = keyOf(*slotOf(contact->GetFixtureA()), *slotOf(contact->GetFixtureB()));
    auto it = pairs_.find(key);
    if (it == pairs_.end() || --it->second.touchingShapes > 0) return;
    // A pair that never got to report its enter leaves without a word.
    if (it->second.entered) events_.push_back({ContactPhase::Exit, key, it->second});
    pairs_.erase(it);
}

// Box2D does not call this for sensors, so trigger pairs keep `sampledInStep` at 0 and are
// reported with the velocities after the step.
void ContactRecorder::PreSolve(b2Contact* contact, const b2Manifold*) {
    ColliderSlot* a = slotOf(contact->GetFixtureA());
    ColliderSlot* b = slotOf(contact->GetFixtureB());
    auto it = pairs_.find(keyOf(*a, *b));
    if (it == pairs_.end()) return;
    // Fixture order is mapped to side order: with serial 7 on fixture A and 4 on B, side a takes
    // B's velocity.
    const bool swapped = a->serial > b->serial;
    const Vec2 velocityA = toVec(contact->GetFixtureA()->GetBody()->GetLinearVelocity());
    const Vec2 velocityB = toVec(contact->GetFixtureB()->GetBody()->GetLinearVelocity());
    it->second.a.sampledVelocity = swapped ? velocityB : velocityA;
    it->second.b.sampledVelocity = swapped ? velocityA : velocityB;
    it->second.sampledInStep = step_;
}

void ContactRecorder::report(const VelocityOf& velocityOf) {
    // Box2D's own order follows its contact lists; pair order is the colliders' enable order.
    std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.key < b.key; });
    // Listed before the events run, so a pair whose enter is reported below gets no stay in the
    // same step.
    std::vector<Key> staying;
    for (const auto& [key, pair] : pairs_) {
        if (pair.entered) staying.push_back(key);
    }
    for (std::size_t i = 0; i < events_.size() && i < kMaxEventsPerReport; ++i) {
        const Event event = events_[i];  // handlers may add events
        reportEvent(event, velocityOf);
    }
    // Cleared before the stays: an exit caused by a stay handler is then kept for the next report.
    events_.clear();
    for (const Key& key : staying) {
        auto it = pairs_.find(key);
        if (it != pairs_.end())
            reportPair(ContactPhase::Stay, it->second, it->second.sampledInStep == step_, velocityOf);
    }
}

void ContactRecorder::reportEvent(const Event& event, const VelocityOf& velocityOf) {
    if (event.phase == ContactPhase::Exit) {
        reportPair(ContactPhase::Exit, event.exited, event.exited.sampledInStep == step_, velocityOf);
        return;
    }
    auto it = pairs_.find(event.key);
    // The pair is missing when it ended before its enter was reported, and already entered when it
    // began, ended and began again in one step, which queues two enters.
    if (it == pairs_.end() || it->second.entered) return;
    // Set before the handlers run, so that if one of them ends the pair, `EndContact` queues the
    // exit.
    it->second.entered = true;
    reportPair(ContactPhase::Enter, it->second, it->second.sampledInStep == step_, velocityOf);
}

void ContactRecorder::reportPair(ContactPhase phase, const Pair& pair, bool sampled, const VelocityOf& velocityOf) {
    // Copies: a handler may end this very pair.
    const Pair copy = pair;
    Collider2D* a = copy.a.collider.get();
    Collider2D* b = copy.b.collider.get();
    const Vec2 velocityA = sampled ? copy.a.sampledVelocity : (a ? velocityOf(*a) : Vec2{});
    const Vec2 velocityB = sampled ? copy.b.sampledVelocity : (b ? velocityOf(*b) : Vec2{});
    // With a moving at (3, 0) and b at rest, a's handlers get (-3, 0) and b's get (3, 0).
    if (a) deliver(phase, copy.trigger, *a, b, copy.b.tag, velocityB - velocityA);
    // Read again, because a handler of the first side may have destroyed either collider.
    b = copy.b.collider.get();
    a = copy.a.collider.get();
    if (b) deliver(phase, copy.trigger, *b, a, copy.a.tag, velocityA - velocityB);
}

}  // namespace engine
