/*
 * Publishes this light as the shared instance on start and keeps its object alive across scene
 * loads.
 */
#include "overworld/walker/DirectionalLight.h"

#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<DirectionalLight>();
}

void DirectionalLight::onStart() {
    instance = this;
    sceneObject().dontDestroyOnLoad();
}

}  // namespace tunefall
