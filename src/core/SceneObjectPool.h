#pragma once
// A reuse pool of scene objects: a free list and an in-use list. The pool
// never creates objects; when Spawn gives none the caller instantiates one
// and registers it with AddUsed. An object is in at most one list as long
// as callers only return objects they got from the pool or registered.
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace tunefall {

using namespace engine;

class SceneObjectPool {
public:
    std::vector<Ref<SceneObject>> freeObjects;
    std::vector<Ref<SceneObject>> usedObjects;

    // The oldest live free object, activated and marked in use; none when
    // the free list runs out (destroyed objects met on the way are dropped).
    SceneObject* Spawn();
    void AddUsed(SceneObject* obj);
    void Despawn(SceneObject* obj, bool active);
    // Back to the free list, active state unchanged.
    void Return(SceneObject* obj);
    void ReleaseAll();
    // Drops the entries whose objects were destroyed (with their scene).
    void ForgetDestroyed();
    void DestroyAll();

private:
    void removeFromUsed(SceneObject* obj);
};

}  // namespace tunefall
