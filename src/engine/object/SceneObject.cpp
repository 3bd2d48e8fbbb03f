#include "engine/object/SceneObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/SceneObjectFactory.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

SceneObject::SceneObject(std::string name, TransformKind kind) : name_(std::move(name)) {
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
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name), kind));
}

SceneObject* SceneObject::createIn(std::string name, SceneObject* parent, TransformKind kind) {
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
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == top; });
    if (it == roots.end()) return;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    roots.erase(it);
    top->setSceneRecursive(&persistent);
    persistent.roots_.push_back(std::move(owned));
}

SceneObject* SceneObject::root() {
    SceneObject* top = this;
    while (top->parent_) top = top->parent_;
    return top;
}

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
    static std::vector<std::unique_ptr<SceneObject>> none;
    if (parent_) return parent_->children_;
    if (scene_) return scene_->roots_;
    return none;
}

int SceneObject::siblingIndex() const {
    auto& list = const_cast<SceneObject*>(this)->siblings();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void SceneObject::setSiblingIndex(int index) {
    auto& list = siblings();
    int current = siblingIndex();
    if (list.empty() || list[current].get() != this) return;
    int target = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    std::unique_ptr<SceneObject> self = std::move(list[current]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + target, std::move(self));
}

void SceneObject::setAsLastSibling() { setSiblingIndex(static_cast<int>(siblings().size()) - 1); }

bool SceneObject::isChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_) {
        if (p == ancestor) return true;
    }
    return false;
}

std::unique_ptr<SceneObject> SceneObject::detach() {
    auto& list = siblings();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() != this) continue;
        std::unique_ptr<SceneObject> self = std::move(*it);
        list.erase(it);
        parent_ = nullptr;
        return self;
    }
    return nullptr;
}

void SceneObject::adopt(std::unique_ptr<SceneObject> child, std::size_t index) {
    child->parent_ = this;
    child->setSceneRecursive(scene_);
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

void SceneObject::setSceneRecursive(Scene* scene) {
    forEachInSubtree([scene](SceneObject& object) { object.scene_ = scene; }, true);
}

void SceneObject::setParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->isChildOf(this)) {
        Log::error("Cannot parent " + toString() + " under its own descendant " + newParent->toString());
        return;
    }
    Scene* targetScene = newParent ? newParent->scene_ : scene_;
    if (!newParent && !targetScene) return;  // a template's root stays where it is
    Vec3 worldPosition = transform_->position();
    float worldRotation = transform_->rotation();
    Vec3 worldScale = transform_->lossyScale();

    std::unique_ptr<SceneObject> self = detach();
    if (!self) return;
    if (newParent) {
        newParent->adopt(std::move(self), newParent->children_.size());
    } else {
        setSceneRecursive(targetScene);
        targetScene->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        Vec3 parentScale = newParent ? newParent->transform().lossyScale() : Vec3::one();
        auto divide = [](float value, float by, float fallback) { return by != 0 ? value / by : fallback; };
        Vec3 local = transform_->localScale();
        transform_->setLocalScale({divide(worldScale.x, parentScale.x, local.x),
                                   divide(worldScale.y, parentScale.y, local.y),
                                   divide(worldScale.z, parentScale.z, local.z)});
        transform_->setRotation(worldRotation);
        transform_->setPosition(worldPosition);
    }
    Lifecycle::refresh(*this);
}

RectTransform* SceneObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

Component* SceneObject::attach(std::unique_ptr<Component> component, const ComponentType& type) {
    Component* raw = component.get();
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
