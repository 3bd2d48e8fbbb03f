/*
 * Registers the ranking row's component type and shows or hides its whole scene object.
 */
#include "rhythm/PlayerRankBoard.h"

#include "engine/object/SceneObject.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<PlayerRankBoard>();
}

void PlayerRankBoard::setVisible(bool visible) { sceneObject().setActive(visible); }

}  // namespace tunefall
