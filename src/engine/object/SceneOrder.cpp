#include "engine/object/SceneOrder.h"

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

int depthOf(const SceneObject* object) {
    int depth = 0;
    for (const SceneObject* above = object->parent(); above; above = above->parent()) ++depth;
    return depth;
}

std::size_t componentIndex(const Component& component) {
    const auto components = component.sceneObject().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i].get() == &component) return i;
    }
    return components.size();
}

// Objects in one scene: an ancestor comes first, otherwise the order of the
// children of their common ancestor (or of the scene's roots) below which
// they part.
bool objectPrecedes(const SceneObject* a, const SceneObject* b) {
    int depthA = depthOf(a);
    int depthB = depthOf(b);
    while (depthA > depthB) {
        a = a->parent();
        --depthA;
        if (a == b) return false;  // b is an ancestor of the original a
    }
    while (depthB > depthA) {
        b = b->parent();
        --depthB;
        if (a == b) return true;
    }
    while (a->parent() != b->parent()) {
        a = a->parent();
        b = b->parent();
    }
    return a->siblingIndex() < b->siblingIndex();
}

}  // namespace

bool precedesInSceneOrder(const Component& a, const Component& b) {
    const SceneObject& objectA = a.sceneObject();
    const SceneObject& objectB = b.sceneObject();
    if (&objectA == &objectB) return componentIndex(a) < componentIndex(b);
    if (objectA.scene() != objectB.scene()) return objectA.scene()->loadOrder() < objectB.scene()->loadOrder();
    return objectPrecedes(&objectA, &objectB);
}

}  // namespace engine
