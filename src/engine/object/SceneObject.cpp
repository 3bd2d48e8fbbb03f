/*
 * Keeps the object tree consistent while nodes are created, moved, searched and given components.
 * A placed node sits in one owning list, its parent's children or its scene's roots, and
 * siblingIndex_ must equal its position there, so a list change has to renumber the entries it
 * shifts. Moves run between LiveIndex::beforeMove and afterMove; in setParent, detach takes the
 * owning pointer out and adopt or addRoot puts it into the new list. Lifecycle::refresh follows
 * where activity may have changed.
 */
#include "engine/object/SceneObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/LiveIndex.h"
#include "engine/object/SceneObjectFactory.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

// Attaching the transform first makes it components_.front(). Lifecycle::attached runs for it
// while transform_ is still null.
SceneObject::SceneObject(std::string name, TransformKind kind) : name_(std::move(name)), kind_(kind) {
    if (kind == TransformKind::Rect) {
        attach(std::make_unique<RectTransform>(), ComponentType::of<RectTransform>());
    } else {
        attach(std::make_unique<Transform>(), ComponentType::of<Transform>());
    }
    transform_ = static_cast<Transform*>(components_.front().get());
}

SceneObject::~SceneObject() {
    // Children first, then components, the transform last: nothing runs here,
    // every hook already ran when the destroy took effect.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

std::unique_ptr<SceneObject> SceneObject::make(std::string name, TransformKind kind) {
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name), kind));
}

SceneObject* SceneObject::createIn(std::string name, SceneObject* parent, TransformKind kind) {
    // With a parent, the active scene passed here goes unused; the object takes its parent's
    // scene.
    return SceneObjectFactory::place(make(std::move(name), kind), parent, Engine::require().scenes().activeScene());
}

SceneObject* SceneObject::create(std::string name, SceneObject* parent) {
    return createIn(std::move(name), parent, TransformKind::Plain);
}

SceneObject* SceneObject::createUI(std::string name, SceneObject* parent) {
    return createIn(std::move(name), parent, TransformKind::Rect);
}

std::string SceneObject::toString() const { return name_ + " (SceneObject)"; }

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Lifecycle::refresh(*this);
}

void SceneObject::dontDestroyOnLoad() {
    SceneObject* top = root();
    Scene& persistent = Engine::require().scenes().persistentScene();
    if (top->scene_ == &persistent || !top->scene_) return;
    auto& roots = top->scene_->roots_;
    // siblingIndex_ is used as a position only after the slot proves to hold this object.
    if (top->siblingIndex_ >= static_cast<int>(roots.size()) || roots[top->siblingIndex_].get() != top) return;
    LiveIndex::beforeMove(*top);
    std::unique_ptr<SceneObject> owned = std::move(roots[top->siblingIndex_]);
    roots.erase(roots.begin() + top->siblingIndex_);
    renumber(roots, top->siblingIndex_);
    top->setSceneRecursive(&persistent);
    addRoot(persistent, std::move(owned));
    LiveIndex::afterMove(*top);
}

SceneObject* SceneObject::root() {
    SceneObject* top = this;
    while (top->parent_) top = top->parent_;
    return top;
}

// Takes the first living child that matches each name and does not backtrack: if two children are
// called "a" and only the second has a child "b", "a/b" yields null. An empty path yields this
// object.
SceneObject* SceneObject::findChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (!child->isDestroyed() && child->name_ == head) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

// The first name may match at any depth, not just a root. Unlike in findChild, a match that lacks
// the rest of the path does not end the search; the next active object of that name is tried.
SceneObject* SceneObject::find(std::string_view path) {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    SceneObject* found = nullptr;
    Engine::require().scenes().forEachRoot([&](SceneObject& root) {
        if (found) return;
        root.forEachInSubtree(
            [&](SceneObject& object) {
                if (found || !object.hierarchyActive_ || object.name_ != head) return;
                if (rest.empty()) {
                    found = &object;
                } else if (SceneObject* below = object.findChild(rest); below && below->hierarchyActive_) {
                    found = below;
                }
            },
            false);
    });
    return found;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::siblings() {
    // Serves as the list of an object with neither parent nor scene; it must stay empty, since all
    // such objects share it.
    static std::vector<std::unique_ptr<SceneObject>> none;
    if (parent_) return parent_->children_;
    if (scene_) return scene_->roots_;
    return none;
}

void SceneObject::renumber(std::vector<std::unique_ptr<SceneObject>>& list, std::size_t from) {
    for (std::size_t i = from; i < list.size(); ++i) list[i]->siblingIndex_ = static_cast<int>(i);
}

void SceneObject::addRoot(Scene& scene, std::unique_ptr<SceneObject> root) {
    // The size before the push is the new root's index. The caller has to set scene_, which this
    // leaves alone.
    root->siblingIndex_ = static_cast<int>(scene.roots_.size());
    root->transform_->markDirty();
    scene.roots_.push_back(std::move(root));
}

void SceneObject::setSiblingIndex(int index) {
    auto& list = siblings();
    const int current = siblingIndex_;
    // The empty test also guards std::clamp below, whose upper bound would be -1 and so less than
    // its lower bound.
    if (list.empty() || current >= static_cast<int>(list.size()) || list[current].get() != this) return;
    const int target = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (target == current) return;
    LiveIndex::beforeMove(*this);
    std::unique_ptr<SceneObject> self = std::move(list[current]);
    list.erase(list.begin() + current);
    // target is the final position, after the removal: moving A to 2 in A B C D leaves B C D, then
    // gives B C A D. Entries before the smaller of the two indices have not shifted.
    list.insert(list.begin() + target, std::move(self));
    renumber(list, static_cast<std::size_t>(std::min(current, target)));
    LiveIndex::afterMove(*this);
}

void SceneObject::setAsLastSibling() { setSiblingIndex(static_cast<int>(siblings().size()) - 1); }

bool SceneObject::isChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_) {
        if (p == ancestor) return true;
    }
    return false;
}

// Null means the object was not in its list and nothing changed. Otherwise the caller holds the
// only owning pointer and must place it; scene_ still names the old scene.
std::unique_ptr<SceneObject> SceneObject::detach() {
    auto& list = siblings();
    const std::size_t at = static_cast<std::size_t>(siblingIndex_);
    if (at >= list.size() || list[at].get() != this) return nullptr;
    std::unique_ptr<SceneObject> self = std::move(list[at]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    renumber(list, at);
    parent_ = nullptr;
    return self;
}

void SceneObject::adopt(std::unique_ptr<SceneObject> child, std::size_t index) {
    child->parent_ = this;
    child->setSceneRecursive(scene_);
    child->transform_->markDirty();
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    renumber(children_, index);
}

void SceneObject::setSceneRecursive(Scene* scene) {
    // Inactive descendants are included, or they would keep pointing at the old scene.
    forEachInSubtree([scene](SceneObject& object) { object.scene_ = scene; }, true);
}

void SceneObject::setParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    // Without this check the object would end up owned by its own descendant, in a cycle cut off
    // from the scene.
    if (newParent && newParent->isChildOf(this)) {
        Log::error("Cannot parent " + toString() + " under its own descendant " + newParent->toString());
        return;
    }
    Scene* targetScene = newParent ? newParent->scene_ : scene_;
    if (!newParent && !targetScene) return;  // a template's root stays where it is
    // World values depend on the current parent, so they are read before detach.
    Vec3 worldPosition = transform_->position();
    float worldRotation = transform_->rotation();
    Vec3 worldScale = transform_->lossyScale();

    LiveIndex::beforeMove(*this);
    std::unique_ptr<SceneObject> self = detach();
    if (!self) {
        // Pairs with the beforeMove call even though nothing moved.
        LiveIndex::afterMove(*this);
        return;
    }
    if (newParent) {
        newParent->adopt(std::move(self), newParent->children_.size());
    } else {
        setSceneRecursive(targetScene);
        addRoot(*targetScene, std::move(self));
    }
    LiveIndex::afterMove(*this);
    if (worldPositionStays) {
        Vec3 parentScale = newParent ? newParent->transform().lossyScale() : Vec3::one();
        // World scale 6 under parent scale 2 gives local 3; a parent axis of 0 keeps the local
        // value instead of dividing by zero.
        auto divide = [](float value, float by, float fallback) { return by != 0 ? value / by : fallback; };
        Vec3 local = transform_->localScale();
        transform_->setLocalScale({divide(worldScale.x, parentScale.x, local.x),
                                   divide(worldScale.y, parentScale.y, local.y),
                                   divide(worldScale.z, parentScale.z, local.z)});
        transform_->setRotation(worldRotation);
        transform_->setPosition(worldPosition);
    }
    // The new ancestors may differ in activity, so it is worked out again, once the transform has
    // its final values.
    Lifecycle::refresh(*this);
}

RectTransform* SceneObject::rectTransform() const {
    // The constructor picks the transform class that matches kind_, so the static_cast needs no
    // runtime check.
    return kind_ == TransformKind::Rect ? static_cast<RectTransform*>(transform_) : nullptr;
}

Component* SceneObject::attach(std::unique_ptr<Component> component, const ComponentType& type) {
    Component* raw = component.get();
    // Owner, type and list entry are all in place before Lifecycle::attached sees the component.
    raw->owner_ = this;
    raw->type_ = &type;
    components_.push_back(std::move(component));
    Lifecycle::attached(*raw);
    return raw;
}

Component* SceneObject::addComponent(const ComponentType& type) {
    std::unique_ptr<Component> component = type.create();
    if (!component) {
        Log::error("Component type " + type.name() + " cannot be created by name");
        return nullptr;
    }
    return attach(std::move(component), type);
}

}  // namespace engine
