/*
 * Switches components on and off as their objects' state changes, and takes objects and components
 * apart when they are destroyed. Activation and deactivation both work in two passes: flags of the
 * subtree first, then the components one by one through bringUp or bringDown. Those two keep the
 * live flag, the LiveIndex and the hooks in step. Destruction goes down through bringDown as well,
 * then runs onDestroy, releases the handles and passes the memory on to the engine.
 */
#include "engine/object/Lifecycle.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/LiveIndex.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A root object takes its state from its scene; one with neither parent nor scene counts as
// inactive.
bool parentIsActive(const SceneObject& object) {
    if (object.parent()) return object.parent()->activeInHierarchy();
    return object.scene() && object.scene()->isLoaded();
}

// With no engine running, the object is freed when the parameter goes out of scope.
void bury(std::unique_ptr<Object> object) {
    if (Engine* engine = Engine::current()) engine->bury(std::move(object));
}

}  // namespace

void Lifecycle::refresh(SceneObject& object) {
    bool shouldBeActive = object.activeSelf() && parentIsActive(object);
    if (shouldBeActive == object.hierarchyActive_) return;
    if (shouldBeActive) {
        activate(object);
    } else {
        deactivate(object);
    }
}

void Lifecycle::activate(SceneObject& root) {
    std::vector<SceneObject*> raised;
    root.forEachInSubtree(
        [&](SceneObject& object) {
            if (object.destroyed_ || object.hierarchyActive_) return;
            object.hierarchyActive_ = true;
            raised.push_back(&object);
        },
        false);
    for (SceneObject* object : raised) {
        // Walked by index with the size read anew, because a hook may add components and so
        // reallocate the vector.
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            if (!object->hierarchyActive_) break;
            bringUp(*object->components_[i]);
        }
    }
}

void Lifecycle::deactivate(SceneObject& root) {
    std::vector<SceneObject*> lowered;
    root.forEachInSubtree(
        [&](SceneObject& object) {
            if (!object.hierarchyActive_) return;
            object.hierarchyActive_ = false;
            lowered.push_back(&object);
        },
        true);
    for (SceneObject* object : lowered) {
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            Component& component = *object->components_[i];
            bringDown(component);
            stopRoutines(component);
        }
    }
}

void Lifecycle::bringUp(Component& component) {
    if (component.isDestroyed()) return;
    if (!component.created_) {
        // Set before the hook, so that a nested bringUp, say from onCreate toggling enabled,
        // cannot run onCreate twice.
        component.created_ = true;
        component.onCreate();
    }
    // Tested after onCreate, which may have disabled or destroyed the component, deactivated its
    // object, or already made it live.
    if (component.enabled_ && !component.live_ && !component.isDestroyed() &&
        component.owner_->hierarchyActive_) {
        // Must precede joined, since the index wants no lists for a component that is not live.
        component.live_ = true;
        LiveIndex::joined(component);
        component.onEnable();
    }
}

void Lifecycle::bringDown(Component& component) {
    if (!component.live_) return;
    // Cleared first, so the index sees the component as leaving and a nested call from onDisable
    // returns at once.
    component.live_ = false;
    LiveIndex::left(component);
    component.onDisable();
}

void Lifecycle::attached(Component& component) {
    if (component.owner_->hierarchyActive_) bringUp(component);
}

void Lifecycle::setEnabled(Component& component, bool enabled) {
    if (component.enabled_ == enabled || component.isDestroyed()) return;
    component.enabled_ = enabled;
    // On an inactive object only the flag changes; bringUp reads it when the object is activated.
    if (!component.owner_->hierarchyActive_) return;
    if (enabled) {
        bringUp(component);
    } else {
        // Routines keep running here; deactivating the object is what stops them.
        bringDown(component);
    }
}

void Lifecycle::stopRoutines(Component& component) {
    if (component.routineCount_ == 0) return;
    if (Engine* engine = Engine::current()) engine->scheduler().stopOwnedBy(component);
}

void Lifecycle::destroyNow(Object* object) {
    if (!object || object->destroyed_) return;
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        destroyObject(*sceneObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        destroyComponent(*component);
    }
}

void Lifecycle::destroyObject(SceneObject& target) {
    std::vector<SceneObject*> doomed;
    target.forEachInSubtree([&](SceneObject& object) { doomed.push_back(&object); }, true);
    // The whole subtree is marked before any hook runs, so a hook that destroys one of these
    // objects again has no effect.
    for (SceneObject* object : doomed) object->destroyed_ = true;
    if (target.hierarchyActive_) deactivate(target);
    for (SceneObject* object : doomed) {
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            Component& component = *object->components_[i];
            if (component.destroyed_) continue;
            component.destroyed_ = true;
            if (component.created_) component.onDestroy();
            stopRoutines(component);
        }
    }
    std::unique_ptr<SceneObject> owned = target.detach();
    // Released only after every hook has run, so the hooks can still resolve references into the
    // subtree.
    for (SceneObject* object : doomed) {
        for (auto& component : object->components_) component->releaseHandle();
        object->releaseHandle();
    }
    bury(std::move(owned));
}

void Lifecycle::destroyComponent(Component& component) {
    SceneObject& owner = *component.owner_;
    if (&component == &owner.transform()) {
        Log::error("A transform cannot be removed from its object: " + owner.toString());
        return;
    }
    bringDown(component);
    component.destroyed_ = true;
    if (component.created_) component.onDestroy();
    stopRoutines(component);
    auto& list = owner.components_;
    // Looked up after the hooks, as they may have changed the list.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() != &component) continue;
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        owned->releaseHandle();
        bury(std::move(owned));
        return;
    }
}

}  // namespace engine
