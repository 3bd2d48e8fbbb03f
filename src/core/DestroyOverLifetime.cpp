/*
 * Repeats a delayed destroy request on every update, so the countdown begins at the first one.
 */
#include "core/DestroyOverLifetime.h"

#include "engine/object/SceneObject.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<DestroyOverLifetime>();
}

void DestroyOverLifetime::onUpdate() { Object::destroy(&sceneObject(), lifetime); }

}  // namespace tunefall
