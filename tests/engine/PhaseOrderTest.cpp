// The frame phases visit live components in scene order, whatever happened
// to the tree since the last frame, and keep the phase rules while their
// hooks change it: a phase's list is what was live when it began; one that
// stops being live before it is reached is skipped; one that becomes live
// waits for the next phase. The truth here is a plain walk of the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "support/TestEngine.h"

using namespace engine;
using tunefall::test::TestEngine;

namespace {

class Probe;

// What one frame of one phase did.
struct PhaseRecord {
    std::vector<const Component*> expected;  // live probes in scene order when the phase began
    std::vector<const Component*> called;
    std::set<const Component*> leftDuring;  // stopped being live during the phase
    bool open = false;
};

PhaseRecord updates;
PhaseRecord lates;
std::mt19937 random(99);
std::vector<Ref<SceneObject>> objects;  // every object the test made, some destroyed since

bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; }

SceneObject* anyObject() {
    std::vector<SceneObject*> alive;
    for (const Ref<SceneObject>& object : objects) {
        if (SceneObject* o = object.get()) alive.push_back(o);
    }
    if (alive.empty()) return nullptr;
    return alive[std::uniform_int_distribution<std::size_t>(0, alive.size() - 1)(random)];
}

Probe* anyProbe();
void mutateOnce();

// The live probes of the loaded scenes, walked in scene order.
std::vector<const Component*> walkLiveProbes();

class Probe : public Component {
public:
    bool mutates = false;

protected:
    void onUpdate() override { visit(updates); }
    void onLateUpdate() override { visit(lates); }
    void onDisable() override {
        if (updates.open) updates.leftDuring.insert(this);
        if (lates.open) lates.leftDuring.insert(this);
    }

private:
    void visit(PhaseRecord& record) {
        record.called.push_back(this);
        if (mutates && chance(0.5)) mutateOnce();
    }
};

// Opens each phase's record before any probe runs: it is the first
// component of the first root, so it runs first in every phase.
class PhaseOpener : public Component {
protected:
    void onUpdate() override { open(updates); }
    void onLateUpdate() override {
        updates.open = false;
        open(lates);
    }

private:
    static void open(PhaseRecord& record) {
        record = {};
        record.expected = walkLiveProbes();
        record.open = true;
    }
};

std::vector<const Component*> walkLiveProbes() {
    std::vector<const Component*> live;
    Engine::require().scenes().forEachRoot([&](SceneObject& root) {
        root.forEachInSubtree(
            [&](SceneObject& object) {
                if (!object.activeInHierarchy()) return;
                for (const auto& component : object.components()) {
                    if (component->isActiveAndEnabled() && dynamic_cast<const Probe*>(component.get())) {
                        live.push_back(component.get());
                    }
                }
            },
            false);
    });
    return live;
}

Probe* anyProbe() {
    SceneObject* object = anyObject();
    if (!object) return nullptr;
    std::vector<Probe*> probes = object->getComponents<Probe>();
    return probes.empty() ? nullptr : probes[std::uniform_int_distribution<std::size_t>(0, probes.size() - 1)(random)];
}

Probe* addProbe(SceneObject& object) {
    Probe* probe = object.addComponent<Probe>();
    probe->mutates = chance(0.3);
    return probe;
}

void mutateOnce() {
    SceneObject* object = anyObject();
    if (!object) return;
    switch (std::uniform_int_distribution<int>(0, 8)(random)) {
        case 0: {
            SceneObject* child = SceneObject::create("Child", chance(0.8) ? object : nullptr);
            objects.push_back(child);
            addProbe(*child);
            break;
        }
        case 1: addProbe(*object); break;
        case 2:
            if (Probe* probe = anyProbe()) probe->setEnabled(!probe->enabled());
            break;
        case 3: object->setActive(!object->activeSelf()); break;
        case 4: {
            SceneObject* parent = chance(0.2) ? nullptr : anyObject();
            if (parent != object && !(parent && parent->isChildOf(object))) object->setParent(parent, chance(0.5));
            break;
        }
        case 5: object->setSiblingIndex(std::uniform_int_distribution<int>(0, 6)(random)); break;
        case 6: object->setAsLastSibling(); break;
        case 7:
            if (chance(0.3)) Object::destroy(object);
            break;
        case 8:
            if (chance(0.2)) Object::destroyImmediate(object);
            break;
    }
}

// Every call was in the phase's list, in its order; every member that was
// live throughout the phase was called.
void expectPhaseKeptItsRules(const PhaseRecord& record, const char* phase, int frame) {
    std::size_t at = 0;
    for (const Component* called : record.called) {
        while (at < record.expected.size() && record.expected[at] != called) {
            EXPECT_TRUE(record.leftDuring.contains(record.expected[at]))
                << phase << " of frame " << frame << " skipped a component that stayed live";
            ++at;
        }
        ASSERT_LT(at, record.expected.size()) << phase << " of frame " << frame
                                              << " called a component out of scene order, or one that was not live when it began";
        ++at;
    }
    for (; at < record.expected.size(); ++at) {
        EXPECT_TRUE(record.leftDuring.contains(record.expected[at]))
            << phase << " of frame " << frame << " missed a component that stayed live";
    }
}

TEST(PhaseOrder, PhasesVisitLiveComponentsInSceneOrderWhileTheTreeChangesUnderThem) {
    TestEngine test;
    objects.clear();
    SceneObject* first = SceneObject::create("First");
    first->addComponent<PhaseOpener>();
    for (int i = 0; i < 12; ++i) {
        SceneObject* object = SceneObject::create("Object", i % 3 ? anyObject() : nullptr);
        objects.push_back(object);
        addProbe(*object);
    }
    for (int frame = 0; frame < 400; ++frame) {
        for (int i = 0; i < 4; ++i) mutateOnce();
        if (frame % 50 == 25) {
            if (SceneObject* object = anyObject(); object && object->parent() == nullptr) object->dontDestroyOnLoad();
        }
        first->setAsFirstSibling();
        test.step();
        lates.open = false;
        expectPhaseKeptItsRules(updates, "update", frame);
        expectPhaseKeptItsRules(lates, "late update", frame);
        if (HasFatalFailure()) return;
    }
}

// A readable case of the same: the order follows sibling moves and reparenting.
struct Journal : Component {
    static inline std::vector<std::string> calls;
    std::string label;
    void onUpdate() override { calls.push_back(label); }
};

Journal* journalOn(SceneObject* object, std::string label) {
    Journal* journal = object->addComponent<Journal>();
    journal->label = std::move(label);
    return journal;
}

TEST(PhaseOrder, MovedObjectsRunInTheirNewPlaceFromTheNextFrame) {
    TestEngine test;
    SceneObject* a = SceneObject::create("A");
    SceneObject* b = SceneObject::create("B");
    SceneObject* c = SceneObject::create("C", a);
    journalOn(a, "a");
    journalOn(b, "b");
    journalOn(c, "c");
    journalOn(a, "a2");
    test.step();
    EXPECT_EQ(Journal::calls, (std::vector<std::string>{"a", "a2", "c", "b"}));
    Journal::calls.clear();
    c->setParent(b);
    a->setAsLastSibling();
    test.step();
    EXPECT_EQ(Journal::calls, (std::vector<std::string>{"b", "c", "a", "a2"}));
    Journal::calls.clear();
    b->setActive(false);
    a->getComponent<Journal>()->setEnabled(false);
    test.step();
    EXPECT_EQ(Journal::calls, (std::vector<std::string>{"a2"}));
}

}  // namespace
