/*
 * Covers how the two singleton bases find, create, keep and lose their instance, then a few
 * helpers that also live on scene objects. Instance() uses a component already in the scene or
 * creates one, and the object it hands out survives scene loads. Destroying that object shuts the
 * type down until a new engine run. The tests drive this by loading small scenes and stepping the
 * engine, and read the result from the log as well as from pointers.
 */
#include <gtest/gtest.h>

#include "core/Coroutiner.h"
#include "core/DelayedCall.h"
#include "core/GameBehaviour.h"
#include "core/ListRandomUtils.h"
#include "core/Singleton.h"
#include "core/SingletonComponent.h"
#include "engine/scene/SceneManager.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

class Registry : public Singleton<Registry> {
public:
    // Counts Init calls, so a test can tell a repeated lookup from a second initialisation.
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

class Placed : public Singleton<Placed> {};

class Mixer : public SingletonComponent<Mixer> {};

struct Singletons : ::testing::Test {
    Singletons() {
        // An empty scene: loading it clears away whatever does not persist across loads.
        test.writeAsset("scenes/Next.scene.json", R"({"objects": []})");
        test.writeAsset("scenes/TwoMixers.scene.json",
                        R"({"objects": [ {"name": "M1", "components": [{"type": "Mixer"}]},
                                         {"name": "M2", "components": [{"type": "Mixer"}]} ]})");
    }
    // Steps once after asking for the scene, so the change has taken effect when the test goes on.
    void loadScene(const char* name) {
        test.engine().scenes().loadScene(name);
        test.step();
    }
    TestEngine test;
};

// Runs during static initialisation, before the tests, so that scene files can name these types.
// Registry is left out because it is only ever created from code.
const bool registered = ComponentType::registerType<Mixer>() && ComponentType::registerType<Placed>();

// Compared as a whole message, so the double space after "wrong" matters.
constexpr const char* kDuplicateError =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
    "might fix it.";

}  // namespace

TEST_F(Singletons, FirstInstanceCreatesPersistentObjectAndRunsInitOnce) {
    Registry* first = Registry::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->sceneObject().name(), "(singleton) Registry");
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(Registry::Instance(), first);
    EXPECT_EQ(first->inits, 1);
    EXPECT_TRUE(test.loggedContaining("[Singleton] An instance of Registry is needed in the scene, so '(singleton) Registry (SceneObject)'"));
    // The empty scene would take an ordinary object with it; getting the same pointer afterwards
    // shows that the created one persists.
    loadScene("Next");
    EXPECT_EQ(Registry::Instance(), first);
}

TEST_F(Singletons, PlacedComponentRegistersItselfWhenCreated) {
    Placed* first = SceneObject::create("Guard")->addComponent<Placed>();
    EXPECT_EQ(Placed::instance->get(), first);
    EXPECT_EQ(Placed::Instance(), first);
    // Creating a component overwrites the instance field, but Instance() remembers what it has
    // already handed out and puts that back. The order matters: the field must be read before
    // Instance() is called.
    Placed* later = SceneObject::create("Later")->addComponent<Placed>();
    EXPECT_EQ(Placed::instance->get(), later);  // the newest registers itself...
    EXPECT_EQ(Placed::Instance(), first);       // ...but the service handed out stays
    EXPECT_EQ(Placed::instance->get(), first);
}

TEST_F(Singletons, InstanceFoundInSceneIsUsedAndSurvivesNextLoad) {
    Placed* placed = SceneObject::create("Guard")->addComponent<Placed>();
    // With the field cleared, Instance() has to search the scene for the component.
    Placed::instance = nullptr;  // as if it had never registered itself
    EXPECT_EQ(Placed::Instance(), placed);
    EXPECT_TRUE(test.logged("[Singleton] Using instance already created: Guard"));
    Ref<Placed> ref = placed;
    loadScene("Next");
    EXPECT_TRUE(ref);
}

// Only being asked for makes a placed component persistent. This one goes with its scene, and its
// end must not count as shutdown, or the later Instance() would return null instead of creating a
// new object.
TEST_F(Singletons, PlacedInstanceNeverAskedForDiesWithSceneWithoutShuttingTheTypeDown) {
    Ref<Placed> placed = SceneObject::create("Guard")->addComponent<Placed>();
    loadScene("Next");
    EXPECT_FALSE(placed);
    Placed* later = Placed::Instance();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->sceneObject().name(), "(singleton) Placed");
    EXPECT_FALSE(*Placed::isShuttingDown);
}

TEST_F(Singletons, PlacedInstanceAskedForSurvivesLoadsAndLaterCopiesAreReported) {
    test.writeAsset("scenes/WithGuard.scene.json",
                    R"({"objects": [ {"name": "Guard", "components": [{"type": "Placed"}]} ]})");
    loadScene("WithGuard");
    Placed* placed = Placed::Instance();
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(test.logged("[Singleton] Using instance already created: Guard"));

    loadScene("Next");
    EXPECT_EQ(Placed::Instance(), placed);

    // Leaves only messages from the second WithGuard load for the count below.
    test.clearLogs();
    loadScene("WithGuard");  // its own copy registers itself when created
    EXPECT_EQ(findAll<Placed>().size(), 2u);
    EXPECT_EQ(Placed::Instance(), placed);
    // Asked twice on purpose: the duplicate must be reported once, not on each call.
    EXPECT_EQ(Placed::Instance(), placed);
    EXPECT_EQ(test.countLogged(kDuplicateError), 1u);

    loadScene("Next");  // the copy dies with its scene; the service stays
    EXPECT_EQ(findAll<Placed>().size(), 1u);
    EXPECT_EQ(Placed::Instance(), placed);
    EXPECT_FALSE(*Placed::isShuttingDown);
}

// Once the instance handed out is destroyed, the type stays shut down for this run. Every later
// call returns null and warns again, hence two messages for two calls.
TEST_F(Singletons, DestroyedTypeReturnsNothingWithWarning) {
    Registry* registry = Registry::Instance();
    Object::destroy(&registry->sceneObject());
    test.step();
    EXPECT_EQ(Registry::Instance(), nullptr);
    EXPECT_EQ(Registry::Instance(), nullptr);
    EXPECT_EQ(test.countLogged("[Singleton] Instance 'Registry' already destroyed on application quit. Won't create "
                               "again - returning null."),
              2u);
}

TEST_F(Singletons, DuplicatesAreReportedAndNothingIsDestroyed) {
    SceneObject::create("A")->addComponent<Placed>();
    SceneObject::create("B")->addComponent<Placed>();
    Placed::instance = nullptr;
    Placed* found = Placed::Instance();
    // The component created first wins, and the extra one is reported but left alone.
    EXPECT_EQ(found->sceneObject().name(), "A");
    EXPECT_TRUE(test.logged(kDuplicateError));
    EXPECT_EQ(findAll<Placed>().size(), 2u);
}

TEST(SingletonRuns, NewEngineRunCreatesSingletonAgain) {
    {
        // The first engine must be gone before the second starts. Shutdown belongs to a run, not
        // to the process, so the type works again in the new one.
        TestEngine first;
        Object::destroyImmediate(&Registry::Instance()->sceneObject());
        EXPECT_EQ(Registry::Instance(), nullptr);
    }
    TestEngine second;
    EXPECT_NE(Registry::Instance(), nullptr);
}

// Unlike Singleton, this base removes the duplicate component, yet keeps the object that carried
// it, since that may hold other things.
TEST_F(Singletons, SingletonComponentDuplicateLosesItsComponentOnly) {
    loadScene("TwoMixers");
    SceneObject* m1 = SceneObject::find("M1");
    SceneObject* m2 = SceneObject::find("M2");
    test.step();
    EXPECT_EQ(Mixer::Instance(), m1->getComponent<Mixer>());
    EXPECT_EQ(m2->getComponent<Mixer>(), nullptr);
    EXPECT_NE(SceneObject::find("M2"), nullptr);
}

TEST_F(Singletons, SingletonComponentCreatedOnDemandIsNamedAfterType) {
    Mixer* mixer = Mixer::Instance();
    ASSERT_NE(mixer, nullptr);
    // The plain type name, without the "(singleton) " prefix that Singleton uses.
    EXPECT_EQ(mixer->sceneObject().name(), "Mixer");
    EXPECT_EQ(Mixer::Instance(), mixer);
    loadScene("Next");
    EXPECT_EQ(Mixer::Instance(), mixer);
}

TEST_F(Singletons, GameBehaviourCachesItsObjectAndTransforms) {
    struct Panel : GameBehaviour {};
    auto* plain = SceneObject::create("Plain")->addComponent<Panel>();
    auto* ui = SceneObject::createUI("UI")->addComponent<Panel>();
    EXPECT_EQ(plain->CachedSceneObject(), &plain->sceneObject());
    EXPECT_EQ(plain->CachedTransform(), &plain->transform());
    // An object made without createUI has no rectangle transform, so callers must expect null
    // here.
    EXPECT_EQ(plain->CachedRectTransform(), nullptr);
    EXPECT_EQ(ui->CachedRectTransform(), ui->sceneObject().rectTransform());
}

TEST_F(Singletons, DelayedCallFiresAfterItsTimeOnlyWhileOwnerLives) {
    struct Host : Component {};
    int calls = 0;
    auto* host = SceneObject::create("Host")->addComponent<Host>();
    host->startRoutine(DelayedCall::WaitThenInvoke(0.5f, [&] { ++calls; }));
    // 0.45 s is short of the 0.5 s delay, and the next 0.1 s brings the total to 0.55 s, past it.
    test.stepSeconds(0.45);
    EXPECT_EQ(calls, 0);
    test.stepSeconds(0.1);
    EXPECT_EQ(calls, 1);

    auto* doomed = SceneObject::create("Doomed")->addComponent<Host>();
    doomed->startRoutine(DelayedCall::WaitThenInvoke(0.5f, [&] { ++calls; }));
    // Falls due within the 0.2 s step while its owner still lives, so an empty callback must be
    // tolerated.
    doomed->startRoutine(DelayedCall::WaitThenInvoke(0.1f, nullptr));
    test.stepSeconds(0.2);
    // Destroyed 0.2 s into the 0.5 s wait. Stepping another second would reach the due time, but
    // the routine ended with its owner, so the count stays at 1.
    Object::destroy(&doomed->sceneObject());
    test.stepSeconds(1);
    EXPECT_EQ(calls, 1);
}

namespace {

// Asks for a scene load and keeps running across it. The flag is written through a pointer, so it
// must outlive the routine.
Routine spanLoad(bool* finished) {
    Engine::require().scenes().loadScene("Next");
    co_await wait::nextFrame();
    co_await wait::nextFrame();
    *finished = true;
}

}  // namespace

TEST_F(Singletons, CoroutinerRoutineSpansSceneLoadThenHostGoes) {
    bool finished = false;
    RoutineHandle handle = Coroutiner::Run(spanLoad(&finished));
    EXPECT_NE(SceneObject::find("Coroutiner"), nullptr);
    test.step(3);
    EXPECT_TRUE(finished);
    EXPECT_EQ(test.engine().scenes().activeSceneName(), "Next");
    // The temporary host removes itself after its routine ends, and these extra steps give it time
    // to go.
    test.step(2);
    EXPECT_FALSE(handle.isRunning());
    EXPECT_EQ(SceneObject::find("Coroutiner"), nullptr);
}

TEST(ListRandomUtils, NullOrEmpty) {
    std::vector<int> empty, full{1};
    // The type is written out because nullptr gives the compiler nothing to deduce it from.
    EXPECT_TRUE(ListRandomUtils::IsNullOrEmpty<std::vector<int>>(nullptr));
    EXPECT_TRUE(ListRandomUtils::IsNullOrEmpty(&empty));
    EXPECT_FALSE(ListRandomUtils::IsNullOrEmpty(&full));
}
