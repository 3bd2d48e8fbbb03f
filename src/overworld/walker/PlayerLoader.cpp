/*
 * Creates the walker from its template only if no walker exists and a template is set, so one that
 * is already there is not doubled.
 */
#include "overworld/walker/PlayerLoader.h"

#include "engine/object/ComponentType.h"
#include "engine/scene/Instantiate.h"
#include "overworld/walker/PlayerController.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<PlayerLoader>();
}

void PlayerLoader::onStart() {
    if (PlayerController::instance->get() || !player) return;
    engine::instantiate(*player);
}

}  // namespace tunefall
