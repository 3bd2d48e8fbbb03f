/*
 * Finishes a move between areas on the arriving side. TeleportTo stored the exit's name on the
 * walker before the map changed, and this start compares it with its own name to decide whether to
 * place the walker.
 */
#include "overworld/teleports/TeleportFrom.h"

#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/boot/RolePlayingLayer.h"
#include "overworld/walker/PlayerController.h"
#include "rpg/GameManager.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<TeleportFrom>();
}

void TeleportFrom::onStart() {
    PlayerController* walker = PlayerController::instance->get();
    // An entrance with another name leaves the walker where it is, so one map can hold several.
    if (walker && teleportName == walker->areaTransitionName) {
        walker->PlaceAt(transform().position());
        if (auto* sprite = walker->sceneObject().getComponentInChildren<engine::SpriteRenderer>(true)) {
            sprite->setSortingLayer(kPlayerSortingLayer);
        }
    }
    RolePlayingLayer::FadeFromBlack();
    GameManager::SetFadingBetweenAreas(false);
}

}  // namespace tunefall
