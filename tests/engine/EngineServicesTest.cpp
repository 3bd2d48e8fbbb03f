/*
 * Covers a handful of engine services: work posted to the main thread, events whose listeners
 * change during a raise, seeded random numbers, component lookup by interface, and scene
 * reloading. Apart from the event case, each test runs in its own TestEngine, and step is what
 * lets posted work and scene loads take effect.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneQueries.h"
#include "engine/time/Time.h"
#include "support/TestEngine.h"

using namespace engine;
using tunefall::test::TestEngine;

namespace {

struct BeatReceiver {
    virtual ~BeatReceiver() = default;
    virtual void Tick(int bpm) = 0;
};

// BeatReceiver knows nothing of Component, so finding a Drum through it tests lookup by a plain
// interface.
struct Drum : Component, BeatReceiver {
    int last = 0;
    void Tick(int bpm) override { last = bpm; }
};

struct Plain : Component {};

tunefall::test::TestEngineOptions seeded(std::uint64_t seed) {
    tunefall::test::TestEngineOptions options;
    options.seed = seed;
    return options;
}

}  // namespace

TEST(EngineServices, MainThreadWorkFromOtherThreadsRunsNextFrameInOrder) {
    TestEngine test;
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) MainThread::post([&order, i] { order.push_back(i); });
    });
    // Joining first means that all posts are queued before the frame runs and that the vector is
    // never touched by two threads at once.
    worker.join();
    EXPECT_TRUE(order.empty());
    test.step();
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
}

TEST(EngineServices, EventCallsListenersSubscribedAtRaiseAndHonoursRemoval) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared before the first listener, which captures it by reference and reads it only during
    // the raise, when it holds the real token.
    Event<int>::Token second = 0;
    event.add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.remove(second);
    });
    second = event.add([&](int) { calls.push_back("second"); });
    // Adds a listener in the middle of the raise. That one has to wait for a later raise, and the
    // removed second one must not run either, which leaves just "first 7".
    event.add([&](int) { event.add([&](int) { calls.push_back("added during raise"); }); });
    EXPECT_TRUE(event.hasListeners());
    event.raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7"}));
}

TEST(EngineServices, SeededRandomReplaysTheSameNumbers) {
    std::vector<int> first, second;
    {
        // The block ends this engine before the next one starts from the same seed.
        TestEngine test(seeded(99));
        for (int i = 0; i < 20; ++i) first.push_back(Random::range(0, 1000));
    }
    {
        TestEngine test(seeded(99));
        for (int i = 0; i < 20; ++i) second.push_back(Random::range(0, 1000));
        // Equal bounds are allowed and give that bound.
        EXPECT_EQ(Random::range(5, 5), 5);
        float v = Random::range(1.5f, 2.5f);
        EXPECT_GE(v, 1.5f);
        EXPECT_LE(v, 2.5f);
    }
    EXPECT_EQ(first, second);
}

TEST(EngineServices, ComponentsAreFoundByInterfaceAcrossScenes) {
    TestEngine test;
    auto* kept = SceneObject::create("Kept")->addComponent<Drum>();
    kept->sceneObject().dontDestroyOnLoad();
    SceneObject* off = SceneObject::create("Off");
    off->addComponent<Drum>();
    off->setActive(false);
    SceneObject::create("Plain")->addComponent<Plain>();
    auto* live = SceneObject::create("Live")->addComponent<Drum>();
    std::vector<BeatReceiver*> receivers = findAll<BeatReceiver>();
    ASSERT_EQ(receivers.size(), 2u);
    // Kept was created first and still comes second, because it has left the loaded scene. Off is
    // inactive and counted only when the lookup is told to include such objects.
    EXPECT_EQ(receivers[0], static_cast<BeatReceiver*>(live));  // loaded scenes first, survivors last
    EXPECT_EQ(findAll<BeatReceiver>(true).size(), 3u);
    EXPECT_EQ(countActive<Drum>(), 2u);
    for (BeatReceiver* receiver : receivers) receiver->Tick(128);
    EXPECT_EQ(kept->last, 128);
    // A handle made from the interface pointer has to notice the destruction as well.
    Ref<BeatReceiver> weak = static_cast<BeatReceiver*>(live);
    Object::destroyImmediate(&live->sceneObject());
    EXPECT_FALSE(weak);
}

TEST(EngineServices, ReloadingTheActiveSceneStartsItAfresh) {
    TestEngine test;
    test.writeAsset("scenes/Game.scene.json", R"({"objects": [ {"name": "Stage"} ]})");
    test.engine().scenes().loadScene("Game");
    test.step();
    Ref<SceneObject> before = SceneObject::find("Stage");
    test.stepSeconds(1);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.0, 1e-3);
    test.engine().scenes().reloadActiveScene();
    test.step();
    // The old Stage is gone even though one of the same name exists: a reload builds new objects
    // and keeps none of these.
    EXPECT_FALSE(before);
    EXPECT_NE(SceneObject::find("Stage"), nullptr);
    EXPECT_LT(Time::timeSinceLevelLoad(), 0.02);
}
