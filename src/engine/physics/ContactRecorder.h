#pragma once
// Internal to the physics world: hears Box2D's contact callbacks during a
// step and reports them to components afterwards (ContactHandler2D).
//
// Contacts are kept per pair of colliders, keyed by their enable serials, so
// a pair made of several shapes is one contact and every report comes in the
// same order on every run. A pair is entered when its first pair of shapes
// begins to touch and exited when its last one stops (or is destroyed).
// Box2D may begin and end a contact during the step or, when shapes are
// destroyed, between steps; both kinds wait for the next report.
//
// Relative velocities of solid pairs are sampled in PreSolve, when the
// bodies still move as game code set them; after the solver a push against
// an immovable block reads zero.
#include <box2d/box2d.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/object/Ref.h"

namespace engine {

class Collider2D;
struct ColliderSlot;

enum class ContactPhase { Enter, Stay, Exit };

class ContactRecorder : public b2ContactListener {
public:
    using VelocityOf = std::function<Vec2(const Collider2D&)>;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    void beginStep() { ++step_; }
    // The step's enters and exits in pair order, then those that reporting
    // caused, then stays in pair order.
    void report(const VelocityOf& velocityOf);
    std::size_t pairCount() const { return pairs_.size(); }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Side {
        Ref<Collider2D> collider;
        std::string tag;
        Vec2 sampledVelocity;
    };
    struct Pair {
        Side a, b;
        bool trigger = false;
        int touchingShapes = 0;
        bool entered = false;  // its enter was reported
        std::uint64_t sampledInStep = 0;
    };
    struct Event {
        ContactPhase phase;
        Key key;
        Pair exited;  // for exits: the pair as it was when it ended
    };

    static Key keyOf(const ColliderSlot& a, const ColliderSlot& b);
    void reportEvent(const Event& event, const VelocityOf& velocityOf);
    void reportPair(ContactPhase phase, const Pair& pair, bool sampled, const VelocityOf& velocityOf);

    std::map<Key, Pair> pairs_;
    std::vector<Event> events_;
    std::uint64_t step_ = 0;
};

}  // namespace engine
