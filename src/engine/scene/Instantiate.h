#pragma once
// Makes live copies of templates and objects. The copy is complete (every
// reference inside it resolved) before any of its hooks run; when it lands
// in the active hierarchy, onCreate and onEnable run before these return.
#include <string_view>

#include "engine/math/Vec.h"

namespace engine {

class SceneObject;
class Template;

// Under `parent` (nullptr: a root of the active scene) keeping the original's
// local position, rotation and scale, or its world ones with worldPositionStays.
SceneObject* instantiate(const SceneObject& original, SceneObject* parent = nullptr, bool worldPositionStays = false);
SceneObject* instantiate(const Template& source, SceneObject* parent = nullptr, bool worldPositionStays = false);
// At a world position.
SceneObject* instantiate(const SceneObject& original, Vec3 position, SceneObject* parent = nullptr);
SceneObject* instantiate(const Template& source, Vec3 position, SceneObject* parent = nullptr);
// The packaged template of this name; none (logged) when it is missing or broken.
SceneObject* instantiate(std::string_view templateName, SceneObject* parent = nullptr);

// The same, returning the component T of the new root (none when it has none).
template <class T, class Source, class... Rest>
T* instantiateAs(const Source& source, Rest&&... rest);

}  // namespace engine

#include "engine/object/SceneObject.h"

namespace engine {

template <class T, class Source, class... Rest>
T* instantiateAs(const Source& source, Rest&&... rest) {
    SceneObject* object = instantiate(source, std::forward<Rest>(rest)...);
    return object ? object->getComponent<T>() : nullptr;
}

}  // namespace engine
