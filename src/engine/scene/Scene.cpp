/*
 * Defines the destructor where SceneObject is complete, as destroying roots_ requires.
 */
#include "engine/scene/Scene.h"

#include "engine/object/SceneObject.h"

namespace engine {

Scene::~Scene() = default;

}  // namespace engine
