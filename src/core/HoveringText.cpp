#include "core/HoveringText.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<HoveringText>();
}

void HoveringText::onUpdate() {
    if (target) transform().setPosition(target->position() + offset);
}

}  // namespace tunefall
