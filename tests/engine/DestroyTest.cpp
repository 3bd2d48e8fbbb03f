/*
 * Exercises how scene objects and components go away: at the end of the frame, after a delay, or
 * at once. The tests build objects in the fixture's own engine, keep Ref handles to them, advance
 * frames with step or stepSeconds, and then look at whether the handles went null. A static
 * counter in Marker records the onDestroy calls, because a destroyed component can no longer be
 * asked.
 */
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"
#include "support/TestEngine.h"

using namespace engine;
using tunefall::test::TestEngine;

namespace {

struct Marker : Component {
    int destroyedCount = 0;
    static inline int destroys = 0;
    void onDestroy() override { ++destroys; }
};

struct Destroy : ::testing::Test {
    // The counter is shared by all tests, while the fixture is built anew for each one, so it is
    // reset here.
    Destroy() { Marker::destroys = 0; }
    TestEngine test;
};

}  // namespace

TEST_F(Destroy, DeferredDestroyTakesEffectAtEndOfFrame) {
    SceneObject* object = SceneObject::create("A");
    Ref<SceneObject> ref = object;
    Ref<Marker> marker = object->addComponent<Marker>();
    Object::destroy(object);
    EXPECT_TRUE(ref);  // still there for the rest of the frame
    EXPECT_EQ(Marker::destroys, 0);
    test.step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(marker);
    EXPECT_EQ(Marker::destroys, 1);
}

TEST_F(Destroy, ImmediateDestroyClearsReferencesAtOnce) {
    SceneObject* root = SceneObject::create("Root");
    SceneObject* child = SceneObject::create("Child", root);
    child->addComponent<Marker>();
    Ref<SceneObject> childRef = child;
    Object::destroyImmediate(root);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(Marker::destroys, 1);
    EXPECT_EQ(SceneObject::find("Root"), nullptr);
}

TEST_F(Destroy, DestroyIsIdempotentAndEarliestDelayWins) {
    SceneObject* object = SceneObject::create("A");
    object->addComponent<Marker>();
    Ref<SceneObject> ref = object;
    // The shortest delay holds, whatever the order of the calls: the object is still there at 0.45
    // s and gone at 0.55 s, although the last call asked for 2 s.
    Object::destroy(object, 1.0f);
    Object::destroy(object, 0.5f);
    Object::destroy(object, 2.0f);
    test.stepSeconds(0.45);
    EXPECT_TRUE(ref);
    test.stepSeconds(0.1);
    EXPECT_FALSE(ref);
    // The handle gives null by now, so these calls also check that destroying nothing is accepted
    // and adds no second onDestroy.
    Object::destroy(ref.get());
    Object::destroyImmediate(ref.get());
    test.step();
    EXPECT_EQ(Marker::destroys, 1);
}

TEST_F(Destroy, DestroyingComponentLeavesObject) {
    SceneObject* object = SceneObject::create("A");
    Ref<Marker> marker = object->addComponent<Marker>();
    Object::destroy(marker.get());
    test.step();
    EXPECT_FALSE(marker);
    EXPECT_EQ(object->getComponent<Marker>(), nullptr);
    EXPECT_EQ(object->components().size(), 1u);  // the transform
}

TEST_F(Destroy, TransformCannotBeDestroyedAlone) {
    SceneObject* object = SceneObject::create("A");
    // The refusal is silent to the caller; it shows only in the log and in the transform living
    // on.
    Object::destroyImmediate(&object->transform());
    EXPECT_FALSE(object->transform().isDestroyed());
    EXPECT_TRUE(test.loggedContaining("A transform cannot be removed"));
}

TEST_F(Destroy, StaleReferenceDoesNotReachNewObjectInReusedSlot) {
    Ref<SceneObject> stale = SceneObject::create("Old");
    Object::destroyImmediate(stale.get());
    test.step();
    // Many new objects give the engine every chance to use the freed place again; the old handle
    // must still read as null and not as one of them.
    for (int i = 0; i < 100; ++i) SceneObject::create("New" + std::to_string(i));
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale.get(), nullptr);
}

TEST_F(Destroy, DestroyDuringOnDestroyIsHandledInSamePhase) {
    struct Chain : Component {
        Ref<SceneObject> next;
        // Runs while First is being torn down, so the request for Second arrives inside the
        // destroy phase; the single step below must cover both.
        void onDestroy() override { Object::destroy(next.get()); }
    };
    SceneObject* first = SceneObject::create("First");
    Ref<SceneObject> second = SceneObject::create("Second");
    first->addComponent<Chain>()->next = second;
    Object::destroy(first);
    test.step();
    EXPECT_FALSE(second);
}

TEST_F(Destroy, ComponentThatDestroysItselfInUpdateIsSafe) {
    struct Suicide : Component {
        // Removes the owner while this very method is still running on one of its components.
        void onUpdate() override { Object::destroyImmediate(&sceneObject()); }
    };
    struct Witness : Component {
        int updates = 0;
        void onUpdate() override { ++updates; }
    };
    SceneObject* victim = SceneObject::create("Victim");
    victim->addComponent<Suicide>();
    auto* neighbour = victim->addComponent<Marker>();
    (void)neighbour;
    // Sits on another object: three updates in three steps show that the update loop carries on
    // past the victim, which vanishes in the first of them.
    Ref<Witness> witness = SceneObject::create("Witness")->addComponent<Witness>();
    test.step(3);
    EXPECT_EQ(witness->updates, 3);
    EXPECT_EQ(Marker::destroys, 1);
}
