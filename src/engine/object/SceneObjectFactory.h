#pragma once
// Builds object trees outside any scene (templates being read or cloned).
// Nothing here runs a lifecycle hook: a detached tree is inactive until it is
// placed in a loaded scene, and then Lifecycle brings it up as a whole.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class SceneObject;
class Component;
class Scene;

class SceneObjectFactory {
public:
    static std::unique_ptr<SceneObject> make(std::string name, bool rectTransform);
    static void setActiveFlag(SceneObject& object, bool active);
    static void setEnabledFlag(Component& component, bool enabled);
    static void copyTransform(const SceneObject& from, SceneObject& to);
    static void adopt(SceneObject& parent, std::unique_ptr<SceneObject> child);
    // Places a detached tree: under `parent`, or as a root of `scene`; runs
    // `beforeActivation` (to set a position) and then brings the tree up
    // when that makes it active.
    static SceneObject* place(std::unique_ptr<SceneObject> tree, SceneObject* parent, Scene& scene,
                              const std::function<void(SceneObject&)>& beforeActivation = {});
};

}  // namespace engine
