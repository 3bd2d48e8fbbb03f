/*
 * Runs scene objects and components through a test engine and compares the hooks that fire with
 * the expected sequence. Recorder is the main probe: each hook it overrides appends "label:hook"
 * to the shared journal, and addRecorder writes an "add" entry before the component exists. Tests
 * then change the tree, call test.step() to run a frame, and compare the whole journal, so a
 * missing, extra or misplaced hook fails. Create, enable and disable appear without a step when
 * activity changes, while start, fixed, update and late need one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "support/TestEngine.h"

using namespace engine;
using tunefall::test::TestEngine;

namespace {

std::vector<std::string> journal;

class Recorder : public Component {
public:
    std::string label = "r";

protected:
    void note(const char* hook) { journal.push_back(label + ":" + hook); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onLateUpdate() override { note("late"); }
    void onFixedUpdate() override { note("fixed"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

// Looks itself up by type while it is being created.
class SelfFinder : public Component {
public:
    bool foundSelf = false;

protected:
    void onCreate() override { foundSelf = getComponent<SelfFinder>() == this; }
};

class Base : public Component {
public:
    virtual int value() const { return 1; }
};
class Derived : public Base {
public:
    int value() const override { return 2; }
};

struct Lifecycle : ::testing::Test {
    // The body runs after the member test has been constructed, so whatever was journalled while
    // the engine came up is dropped too.
    Lifecycle() { journal.clear(); }
    TestEngine test;
};

Recorder* addRecorder(SceneObject* object, std::string label) {
    // Written before addComponent so that hooks fired inside that call land after it in the
    // journal.
    journal.push_back("add " + label);
    auto* recorder = object->addComponent<Recorder>();
    // The label is set only once addComponent has returned. On an active object, create and enable
    // have then already been journalled as "r:"; on an inactive one they come later and carry the
    // new label.
    recorder->label = std::move(label);
    return recorder;
}

}  // namespace

TEST_F(Lifecycle, HooksRunInDocumentedOrder) {
    SceneObject* object = SceneObject::create("A");
    journal.clear();
    object->addComponent<Recorder>();
    test.step();
    // Frame time adds up to 0.0167 s, 0.0333 s and 0.05 s over the three steps, so the 0.02 s and
    // 0.04 s marks are passed in the second and third frames and none in the first.
    test.step();
    // Destruction is deferred: the next step still delivers fixed, update and late to the
    // component, and disable and destroy come at its end.
    Object::destroy(object);
    test.step();
    // Created and enabled synchronously inside addComponent (the label is
    // still the default); start before the first frame step; fixed steps of
    // 0.02 s fall on the second and third 1/60 s frames.
    std::vector<std::string> expected{"r:create", "r:enable", "r:start",  "r:update", "r:late",
                                      "r:fixed",  "r:update", "r:late",   "r:fixed",  "r:update",
                                      "r:late",   "r:disable", "r:destroy"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Lifecycle, InactiveObjectIsCreatedOnFirstActivation) {
    SceneObject* object = SceneObject::create("Sleeper");
    object->setActive(false);
    addRecorder(object, "s");
    test.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"add s"}));

    object->setActive(true);
    // Going off and on again shows that create belongs to the first activation alone; the second
    // one brings just enable. No start appears because no frame is stepped afterwards.
    object->setActive(false);
    object->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"add s", "s:create", "s:enable", "s:disable", "s:enable"}));
}

TEST_F(Lifecycle, ChildOfInactiveParentWaitsForParent) {
    SceneObject* parent = SceneObject::create("Parent");
    parent->setActive(false);
    // The child's own flag is never switched off; it is inactive only through its parent, so
    // activating the parent is enough to create and enable its component.
    SceneObject* child = SceneObject::create("Child", parent);
    addRecorder(child, "c");
    EXPECT_FALSE(child->activeInHierarchy());
    parent->setActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(journal, (std::vector<std::string>{"add c", "c:create", "c:enable"}));
}

TEST_F(Lifecycle, DisabledComponentIsCreatedButNotEnabledOrStarted) {
    SceneObject* object = SceneObject::create("A");
    Recorder* recorder = addRecorder(object, "d");
    // Drops the add, create and enable entries, which were made while the component was still
    // enabled.
    journal.clear();
    recorder->setEnabled(false);
    // This frame must add nothing: start is held back until the component is enabled, then runs
    // ahead of its first fixed step and update.
    test.step();
    recorder->setEnabled(true);
    test.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"d:disable", "d:enable", "d:start", "d:fixed", "d:update", "d:late"}));
}

TEST_F(Lifecycle, DestroyingNeverCreatedComponentRunsNoDestroyHook) {
    SceneObject* object = SceneObject::create("A");
    object->setActive(false);
    addRecorder(object, "n");
    // Since create never ran, neither disable nor destroy may run, even after the step that
    // carries out the destruction.
    Object::destroy(object);
    test.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"add n"}));
}

TEST_F(Lifecycle, ComponentFindsItselfByTypeDuringCreation) {
    // The component has to be attached to its object before onCreate is called, or the lookup by
    // type inside the hook would not return it.
    auto* finder = SceneObject::create("A")->addComponent<SelfFinder>();
    EXPECT_TRUE(finder->foundSelf);
}

TEST_F(Lifecycle, DerivedComponentIsFoundByEitherTypeAndOverrides) {
    SceneObject* object = SceneObject::create("A");
    object->addComponent<Derived>();
    // Stops the test on null, because the next line calls through the pointer.
    ASSERT_NE(object->getComponent<Base>(), nullptr);
    EXPECT_EQ(object->getComponent<Base>()->value(), 2);
    EXPECT_NE(object->getComponent<Derived>(), nullptr);
}

TEST_F(Lifecycle, ComponentAddedDuringFrameStepsFromNextFrame) {
    struct Spawner : Component {
        void onUpdate() override {
            if (!spawned) {
                spawned = true;
                journal.push_back("spawn");
                // Create and enable run inside addComponent under the default label, hence "r:";
                // the later entries say "late:". The new component gets neither start nor late
                // update in the frame that spawned it.
                sceneObject().addComponent<Recorder>()->label = "late";
            }
        }
        bool spawned = false;
    };
    SceneObject::create("A")->addComponent<Spawner>();
    test.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"spawn", "r:create", "r:enable"}));
    journal.clear();
    test.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"late:start", "late:fixed", "late:update", "late:late"}));
}

TEST_F(Lifecycle, LookupsFollowHierarchyAndActivity) {
    SceneObject* root = SceneObject::create("Root");
    SceneObject* a = SceneObject::create("A", root);
    SceneObject* b = SceneObject::create("B", root);
    SceneObject* b1 = SceneObject::create("B1", b);
    a->addComponent<Derived>();
    auto* deep = b1->addComponent<Derived>();
    // A is the first child, so a search that ignored activity would return its component instead
    // of deep.
    a->setActive(false);

    EXPECT_EQ(root->getComponentInChildren<Base>(), deep);
    EXPECT_EQ(root->getComponentsInChildren<Base>(true).size(), 2u);
    EXPECT_EQ(root->getComponentsInChildren<Base>(false).size(), 1u);
    // The search upwards begins with the object itself, so B1 finds its own component.
    EXPECT_EQ(b1->getComponentInParent<Derived>(), deep);
    EXPECT_EQ(root->findChild("B/B1"), b1);
    EXPECT_EQ(SceneObject::find("Root/B/B1"), b1);
    EXPECT_EQ(SceneObject::find("A"), nullptr);  // inactive
    EXPECT_EQ(SceneObject::find("B1"), b1);
    EXPECT_EQ(b1->toString(), "B1 (SceneObject)");
}

TEST_F(Lifecycle, SiblingOrderCanBeChanged) {
    SceneObject* root = SceneObject::create("Root");
    SceneObject* a = SceneObject::create("A", root);
    SceneObject* b = SceneObject::create("B", root);
    SceneObject* c = SceneObject::create("C", root);
    // The order goes from a, b, c to b, c, a; moving c to index 0 then gives c, b, a, which leaves
    // a at index 2.
    a->setAsLastSibling();
    EXPECT_EQ(root->child(0), b);
    EXPECT_EQ(root->child(2), a);
    c->setSiblingIndex(0);
    EXPECT_EQ(root->child(0), c);
    EXPECT_EQ(a->siblingIndex(), 2);
}

TEST_F(Lifecycle, ReparentingUnderInactiveParentDisables) {
    SceneObject* inactive = SceneObject::create("Off");
    inactive->setActive(false);
    SceneObject* object = SceneObject::create("A");
    addRecorder(object, "m");
    journal.clear();
    object->setParent(inactive);
    EXPECT_FALSE(object->activeInHierarchy());
    // A null parent makes the object a root again. Its own flag stayed on throughout, so it is
    // enabled at once, without a second create.
    object->setParent(nullptr);
    EXPECT_TRUE(object->activeInHierarchy());
    EXPECT_EQ(journal, (std::vector<std::string>{"m:disable", "m:enable"}));
}

TEST_F(Lifecycle, ParentingUnderOwnDescendantIsRefused) {
    SceneObject* root = SceneObject::create("Root");
    SceneObject* child = SceneObject::create("Child", root);
    root->setParent(child);
    EXPECT_EQ(child->parent(), root);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(test.loggedContaining("under its own descendant"));
}

TEST_F(Lifecycle, ApplicationEventsReachLiveComponents) {
    struct Listener : Component {
        std::vector<std::string> seen;
        void onApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
        void onApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    };
    auto* listener = SceneObject::create("A")->addComponent<Listener>();
    test.engine().setApplicationFocused(false);
    test.engine().setApplicationPaused(true);
    // Repeats the current state, so no second "pause" may be delivered.
    test.engine().setApplicationPaused(true);
    test.engine().setApplicationPaused(false);
    EXPECT_EQ(listener->seen, (std::vector<std::string>{"blur", "pause", "resume"}));
}
