#pragma once
// Base of all behaviour. The engine calls the hooks below in a fixed order
// (see docs/ARCHITECTURE.md):
//   onCreate   once, when the component exists on an object active in the
//              hierarchy (at once inside addComponent/instantiate, else at
//              the object's first activation);
//   onEnable   each time it becomes enabled and active in the hierarchy;
//   onStart    once, before its first frame step (or fixed step);
//   onFixedUpdate, onUpdate, onLateUpdate  every fixed step / frame;
//   onDisable  each time it stops being enabled and active;
//   onDestroy  once, when destroyed, only if onCreate ran;
//   onApplicationPause, onApplicationFocus, onApplicationQuit.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {

class SceneObject;
class Transform;
class RectTransform;
class ComponentType;
class Routine;
class RoutineHandle;

class Component : public Object {
public:
    ~Component() override;

    SceneObject& sceneObject() const { return *owner_; }
    Transform& transform() const;
    RectTransform* rectTransform() const;
    const std::string& name() const;
    const ComponentType& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const { return live_; }

    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;

    // Starts a routine owned by this component: it runs at once to its first
    // wait, and stops when this component is destroyed or its object leaves
    // the active hierarchy. On an inactive object it logs an error and does not run.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopAllRoutines();

protected:
    Component() = default;

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onFixedUpdate() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class FrameRunner;
    friend class Scheduler;
    friend class SceneObjectFactory;
    friend class LiveIndex;

    SceneObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;  // onCreate ran
    bool live_ = false;     // onEnable ran and onDisable has not since
    bool started_ = false;  // onStart ran
    int routineCount_ = 0;  // routines owned and still running
    std::uint32_t listed_ = 0;  // the LiveIndex lists it is in
};

}  // namespace engine

// Component's member templates are defined at the end of SceneObject.h.
#include "engine/object/SceneObject.h"
