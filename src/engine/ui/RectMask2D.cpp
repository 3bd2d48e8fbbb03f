/*
 * Registers the mask as a component type; it holds no state.
 */
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {
const bool registered = ComponentType::registerType<RectMask2D>();
}
}  // namespace engine
