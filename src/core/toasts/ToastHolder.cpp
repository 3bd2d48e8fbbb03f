/*
 * Registers the ToastHolder component type during static initialisation.
 */
#include "core/toasts/ToastHolder.h"

#include "engine/object/ComponentType.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<ToastHolder>();
}  // namespace
}  // namespace tunefall
