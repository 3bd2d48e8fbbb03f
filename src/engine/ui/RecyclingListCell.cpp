#include "engine/ui/RecyclingListCell.h"

namespace engine {
namespace {
// Plain rows need no code of their own: authored templates carry the base.
const bool registered = ComponentType::registerType<RecyclingListCell>();
}  // namespace
}  // namespace engine
