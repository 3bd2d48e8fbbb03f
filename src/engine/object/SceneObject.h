#pragma once
// A node of a scene: a name, an active flag, an ordered list of children and
// an ordered list of components, the first of which is always its transform.
// Ownership is strict: a scene owns its root objects, an object owns its
// children and components. Everything else refers to objects with Ref.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"

namespace engine {

class Scene;
class Transform;
class RectTransform;

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    // A new root object in the active scene, or a child of `parent`.
    static SceneObject* create(std::string name, SceneObject* parent = nullptr);
    // The same with a UI rectangle transform.
    static SceneObject* createUI(std::string name, SceneObject* parent = nullptr);
    // The first object active in the hierarchy with this name in the loaded
    // scenes; "a/b/c" walks down from a root named "a".
    static SceneObject* find(std::string_view nameOrPath);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    // The form used in log lines: "name (SceneObject)".
    std::string toString() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return hierarchyActive_; }
    void setActive(bool active);

    Scene* scene() const { return scene_; }
    // Moves this object's root out of its scene into the one that survives scene loads.
    void dontDestroyOnLoad();

    SceneObject* parent() const { return parent_; }
    SceneObject* root();
    std::size_t childCount() const { return children_.size(); }
    SceneObject* child(std::size_t index) const { return children_.at(index).get(); }
    // A direct child by name, or a path of names separated by "/".
    SceneObject* findChild(std::string_view nameOrPath) const;
    // Its place among its parent's children (or its scene's roots).
    int siblingIndex() const { return siblingIndex_; }
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    // Re-parents this object (nullptr: a root of its scene). With
    // `worldPositionStays` the world position, rotation and scale are kept,
    // otherwise the local values are.
    void setParent(SceneObject* parent, bool worldPositionStays = true);
    bool isChildOf(const SceneObject* ancestor) const;

    Transform& transform() const { return *transform_; }
    RectTransform* rectTransform() const;
    bool hasRectTransform() const { return kind_ == TransformKind::Rect; }

    template <class T>
    T* addComponent();
    Component* addComponent(const ComponentType& type);

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // This object and its descendants, depth-first in child order.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // This object and its ancestors.
    template <class T>
    T* getComponentInParent() const;
    // Calls `visit(T&)` for each component of type T, in order, without
    // collecting them first.
    template <class T, class F>
    void forEachComponent(F&& visit) const;

    std::span<const std::unique_ptr<Component>> components() const { return components_; }
    std::span<const std::unique_ptr<SceneObject>> children() const { return children_; }

    // Visits this object and every descendant depth-first, parents first.
    template <class F>
    void forEachInSubtree(F&& visit, bool includeInactive = true);

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;
    friend class SceneObjectFactory;

    enum class TransformKind { Plain, Rect };
    SceneObject(std::string name, TransformKind kind);
    static std::unique_ptr<SceneObject> make(std::string name, TransformKind kind);
    static SceneObject* createIn(std::string name, SceneObject* parent, TransformKind kind);

    Component* attach(std::unique_ptr<Component> component, const ComponentType& type);
    std::vector<std::unique_ptr<SceneObject>>& siblings();
    std::unique_ptr<SceneObject> detach();
    void adopt(std::unique_ptr<SceneObject> child, std::size_t index);
    static void addRoot(Scene& scene, std::unique_ptr<SceneObject> root);
    static void renumber(std::vector<std::unique_ptr<SceneObject>>& list, std::size_t from);
    void setSceneRecursive(Scene* scene);

    std::string name_;
    std::string tag_ = "Untagged";
    TransformKind kind_;
    int layer_ = 0;
    int siblingIndex_ = 0;  // kept by every change of a children or roots list
    bool activeSelf_ = true;
    bool hierarchyActive_ = false;  // kept by Lifecycle; false outside a loaded scene
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
};

template <class T>
T* SceneObject::addComponent() {
    return static_cast<T*>(attach(std::make_unique<T>(), ComponentType::of<T>()));
}

template <class T>
T* SceneObject::getComponent() const {
    for (const auto& component : components_) {
        if (component->isDestroyed()) continue;
        if (T* match = component->type().template cast<T>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> found;
    forEachComponent<T>([&found](T& match) { found.push_back(&match); });
    return found;
}

template <class T, class F>
void SceneObject::forEachComponent(F&& visit) const {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i].get();
        if (component->isDestroyed()) continue;
        if (T* match = component->type().template cast<T>(component)) visit(*match);
    }
}

template <class F>
void SceneObject::forEachInSubtree(F&& visit, bool includeInactive) {
    if (!includeInactive && !activeSelf_) return;
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->forEachInSubtree(visit, includeInactive);
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !hierarchyActive_) return nullptr;
    if (T* own = getComponent<T>()) return own;
    for (const auto& child : children_) {
        if (T* found = child->getComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !hierarchyActive_) return found;
    const_cast<SceneObject*>(this)->forEachInSubtree(
        [&](SceneObject& object) { object.forEachComponent<T>([&found](T& match) { found.push_back(&match); }); },
        includeInactive);
    return found;
}

template <class T>
T* SceneObject::getComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->parent_) {
        if (T* found = object->getComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return owner_->getComponentInChildren<T>(includeInactive);
}

}  // namespace engine
