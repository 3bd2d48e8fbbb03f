/*
 * Gives code outside SceneObject access to its private construction steps and puts finished trees
 * into a scene.
 */
#include "engine/object/SceneObjectFactory.h"

#include "engine/object/Lifecycle.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"

namespace engine {

std::unique_ptr<SceneObject> SceneObjectFactory::make(std::string name, bool rectTransform) {
    return SceneObject::make(std::move(name),
                             rectTransform ? SceneObject::TransformKind::Rect : SceneObject::TransformKind::Plain);
}

// Only stores the flag; unlike SceneObject::setActive it does not call Lifecycle::refresh.
void SceneObjectFactory::setActiveFlag(SceneObject& object, bool active) { object.activeSelf_ = active; }

void SceneObjectFactory::setEnabledFlag(Component& component, bool enabled) { component.enabled_ = enabled; }

void SceneObjectFactory::copyTransform(const SceneObject& from, SceneObject& to) {
    to.transform_->copyFrom(*from.transform_);
}

void SceneObjectFactory::adopt(SceneObject& parent, std::unique_ptr<SceneObject> child) {
    parent.adopt(std::move(child), parent.children_.size());
}

SceneObject* SceneObjectFactory::place(std::unique_ptr<SceneObject> tree, SceneObject* parent, Scene& scene,
                                       const std::function<void(SceneObject&)>& beforeActivation) {
    // Taken now because the moves below leave tree empty.
    SceneObject* raw = tree.get();
    if (parent) {
        // scene is not used here: adopt gives the tree its parent's scene.
        parent->adopt(std::move(tree), parent->children_.size());
    } else {
        raw->setSceneRecursive(&scene);
        SceneObject::addRoot(scene, std::move(tree));
    }
    // Parent and scene are already set, so the callback can work with world positions, and refresh
    // has not run yet, so activation sees what it changed.
    if (beforeActivation) beforeActivation(*raw);
    Lifecycle::refresh(*raw);
    return raw;
}

}  // namespace engine
