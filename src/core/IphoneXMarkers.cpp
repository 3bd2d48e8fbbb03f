/*
 * Registers both marker types with the component system through static initialisers.
 */
#include "core/IphoneXMarkers.h"

namespace tunefall {
namespace {
const bool registeredTop = ComponentType::registerType<IphoneXTop>();
const bool registeredBottom = ComponentType::registerType<IphoneXBottom>();
}  // namespace
}  // namespace tunefall
