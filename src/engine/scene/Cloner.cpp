/*
 * Copies an object tree in two passes. copyTree builds the objects and components recursively,
 * copies their field values and records each original with its copy in the context. clone then
 * lets the fields of the copied components look up that map, so references into the tree lead to
 * the copies.
 */
#include "engine/scene/Cloner.h"

#include <vector>

#include "engine/object/ReadContext.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/object/SceneObjectFactory.h"

namespace engine {
namespace {

struct Copier {
    CloneContext context;
    std::vector<Component*> copies;

    std::unique_ptr<SceneObject> copyTree(const SceneObject& original) {
        bool rect = original.rectTransform() != nullptr;
        auto copy = SceneObjectFactory::make(original.name(), rect);
        copy->setTag(original.tag());
        copy->setLayer(original.layer());
        SceneObjectFactory::setActiveFlag(*copy, original.activeSelf());
        SceneObjectFactory::copyTransform(original, *copy);
        context.map(&original, copy.get());
        context.map(&original.transform(), &copy->transform());
        // Starts at 1 because the transform is copied and mapped above.
        for (std::size_t i = 1; i < original.components().size(); ++i) {
            const Component& component = *original.components()[i];
            if (component.isDestroyed()) continue;
            Component* duplicate = copy->addComponent(component.type());
            if (!duplicate) continue;
            for (const auto& field : component.type().fields()) field.copy(component, *duplicate);
            SceneObjectFactory::setEnabledFlag(*duplicate, component.enabled());
            context.map(&component, duplicate);
            copies.push_back(duplicate);
        }
        for (const auto& child : original.children()) {
            if (child->isDestroyed()) continue;
            SceneObjectFactory::adopt(*copy, copyTree(*child));
        }
        return copy;
    }
};

}  // namespace

std::unique_ptr<SceneObject> Cloner::clone(const SceneObject& original) {
    Copier copier;
    std::unique_ptr<SceneObject> copy = copier.copyTree(original);
    // Waits for the whole tree: a root's field may refer to a child, which is copied only after
    // the root's components.
    for (Component* component : copier.copies) {
        for (const auto& field : component->type().fields()) field.remap(*component, copier.context);
    }
    return copy;
}

}  // namespace engine
