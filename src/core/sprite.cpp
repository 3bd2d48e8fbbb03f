/*
 * Registers the sprite component type during static initialisation.
 */
#include "core/sprite.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<sprite>();
}
}  // namespace tunefall
