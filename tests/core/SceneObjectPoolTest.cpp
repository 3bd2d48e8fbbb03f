/*
 * Follows objects as SceneObjectPool moves them between its used and free lists. AddUsed enters an
 * object as in use, Despawn, Return and ReleaseAll free it, and Spawn hands a free one out again.
 */
#include <gtest/gtest.h>

#include "core/SceneObjectPool.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

struct Pool : ::testing::Test {
    TestEngine test;
    SceneObjectPool pool;
    SceneObject* make(const char* name) {
        SceneObject* object = SceneObject::create(name);
        pool.AddUsed(object);
        return object;
    }
};

}  // namespace

TEST_F(Pool, SpawnSkipsDestroyedObjectsAndActivatesTheLiveOne) {
    SceneObject* doomed = make("Doomed");
    SceneObject* live = make("Live");
    pool.Despawn(doomed, false);
    pool.Despawn(live, false);
    // Destroyed while waiting in the free list, ahead of the live object. Spawn has to drop the
    // dead entry and go on to the next.
    Object::destroyImmediate(doomed);
    EXPECT_EQ(pool.Spawn(), live);
    EXPECT_TRUE(live->activeSelf());
    EXPECT_TRUE(pool.freeObjects.empty());
    // An exhausted pool gives null; it does not create an object.
    EXPECT_EQ(pool.Spawn(), nullptr);
}

TEST_F(Pool, ReleaseAllThenSpawnReturnsFirstInUse) {
    SceneObject* first = make("First");
    make("Second");
    pool.ReleaseAll();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(pool.usedObjects.empty());
    EXPECT_EQ(pool.Spawn(), first);
    EXPECT_TRUE(first->activeSelf());
}

// Return only moves the object, whereas Despawn also sets its active state from the second
// argument.
TEST_F(Pool, ReturnKeepsActiveStateAndDespawnSetsIt) {
    SceneObject* a = make("A");
    SceneObject* b = make("B");
    pool.Return(a);
    pool.Despawn(b, false);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(pool.freeObjects.size(), 2u);
}

TEST_F(Pool, DestroyAllDestroysAtOnceAndEmptiesBothLists) {
    // A Ref turns false once its object is destroyed, which a raw pointer could not show. One
    // object is freed and one stays in use, so both lists are covered.
    Ref<SceneObject> a = make("A");
    Ref<SceneObject> b = make("B");
    pool.Despawn(b.get(), false);
    pool.DestroyAll();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(pool.freeObjects.empty());
    EXPECT_TRUE(pool.usedObjects.empty());
}
