#pragma once
// Finding components among all loaded scenes (surviving objects included).
#include <vector>

#include "engine/core/Engine.h"
#include "engine/object/SceneObject.h"

namespace engine {

// The first component of type T on an object active in the hierarchy.
template <class T>
T* findFirstActive() {
    T* found = nullptr;
    Engine::require().scenes().forEachRoot([&](SceneObject& root) {
        if (!found) found = root.getComponentInChildren<T>(false);
    });
    return found;
}

// Every component of type T; with includeInactive also those on inactive objects.
template <class T>
std::vector<T*> findAll(bool includeInactive = false) {
    std::vector<T*> found;
    Engine::require().scenes().forEachRoot([&](SceneObject& root) {
        for (T* component : root.getComponentsInChildren<T>(includeInactive)) found.push_back(component);
    });
    return found;
}

template <class T>
std::size_t countActive() {
    return findAll<T>(false).size();
}

}  // namespace engine
