/*
 * Registers the DoTrigger base with the engine's component types.
 */
#include "overworld/DoTrigger.h"

#include "engine/object/ComponentType.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<DoTrigger>();
}
}  // namespace tunefall
