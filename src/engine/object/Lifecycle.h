#pragma once
// The one place that moves components through their lifecycle. Invariants:
// - a component is created (onCreate) at most once, and only while its object
//   is active in a loaded scene;
// - onEnable and onDisable alternate, starting with onEnable; `live` is true
//   exactly between them;
// - onDestroy runs once, only for created components, after onDisable;
// - an object's `hierarchyActive` flag is true exactly when it and all its
//   ancestors are active and its scene is loaded. Flags of a whole subtree are
//   updated before any hook of that subtree runs, so hooks see the new state.
// Hooks may activate, deactivate, add or destroy anything; every walk below
// re-checks state after each call instead of trusting what it saw before.
namespace engine {

class Object;
class SceneObject;
class Component;

class Lifecycle {
public:
    // Brings the object's subtree in line with its parent and scene.
    static void refresh(SceneObject& object);
    // A component just attached to an object.
    static void attached(Component& component);
    static void setEnabled(Component& component, bool enabled);
    static void destroyNow(Object* object);
    // Ends every routine owned by components of this object's subtree.
    static void stopRoutines(Component& component);

private:
    static void activate(SceneObject& root);
    static void deactivate(SceneObject& root);
    static void bringUp(Component& component);
    static void bringDown(Component& component);
    static void destroyObject(SceneObject& object);
    static void destroyComponent(Component& component);
};

}  // namespace engine
