/*
 * Moves object references between a free list and an in-use list. Spawn takes from the front and
 * returned objects join the back, so they are reused in the order they came back. Entries can
 * outlast their objects, which is why Spawn and ReleaseAll test each one before activating or
 * hiding it.
 */
#include "core/SceneObjectPool.h"

#include <algorithm>

namespace tunefall {

SceneObject* SceneObjectPool::Spawn() {
    while (!freeObjects.empty()) {
        Ref<SceneObject> candidate = freeObjects.front();
        freeObjects.erase(freeObjects.begin());
        if (!candidate) continue;
        usedObjects.push_back(candidate);
        candidate->setActive(true);
        return candidate.get();
    }
    return nullptr;
}

void SceneObjectPool::AddUsed(SceneObject* obj) { usedObjects.push_back(obj); }

// Removes the first match only, and does nothing if the object is not listed.
void SceneObjectPool::removeFromUsed(SceneObject* obj) {
    auto it = std::find(usedObjects.begin(), usedObjects.end(), obj);
    if (it != usedObjects.end()) usedObjects.erase(it);
}

// The object joins the free list even if it was not in use, so returning it twice would list it
// twice.
void SceneObjectPool::Despawn(SceneObject* obj, bool active) {
    if (obj) obj->setActive(active);
    removeFromUsed(obj);
    freeObjects.push_back(obj);
}

void SceneObjectPool::Return(SceneObject* obj) {
    removeFromUsed(obj);
    freeObjects.push_back(obj);
}

void SceneObjectPool::ReleaseAll() {
    for (const Ref<SceneObject>& obj : usedObjects) {
        if (obj) obj->setActive(false);
        freeObjects.push_back(obj);
    }
    usedObjects.clear();
}

// Without this, dead entries stay in usedObjects until it is cleared, and in freeObjects until
// Spawn reaches them.
void SceneObjectPool::ForgetDestroyed() {
    const auto destroyed = [](const Ref<SceneObject>& obj) { return !obj; };
    std::erase_if(freeObjects, destroyed);
    std::erase_if(usedObjects, destroyed);
}

void SceneObjectPool::DestroyAll() {
    for (const Ref<SceneObject>& obj : usedObjects) Object::destroyImmediate(obj.get());
    for (const Ref<SceneObject>& obj : freeObjects) Object::destroyImmediate(obj.get());
    usedObjects.clear();
    freeObjects.clear();
}

}  // namespace tunefall
