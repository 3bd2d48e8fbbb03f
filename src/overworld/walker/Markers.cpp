// Registers the overworld's components that have no behaviour of their own.
#include "engine/object/ComponentType.h"
#include "overworld/walker/PlayerStartPosition.h"
#include "overworld/walker/SceneGUITilemap.h"

namespace tunefall {
namespace {
const bool startRegistered = engine::ComponentType::registerType<PlayerStartPosition>();
const bool markerRegistered = engine::ComponentType::registerType<SceneGUITilemap>();
}  // namespace
}  // namespace tunefall
