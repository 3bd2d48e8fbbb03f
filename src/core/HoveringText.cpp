/*
 * Moves a text along with its tile; the offset is measured once in setTarget, so later changes of
 * sizeY have no effect.
 */
#include "core/HoveringText.h"

#include "rhythm/BoxBase.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<HoveringText>();
}

void HoveringText::setTarget(BoxBase& tile) {
    target = &tile.transform();
    offset = Vec3{0, tile.sizeY + 0.5f, 0};
}

void HoveringText::onUpdate() {
    if (target) transform().setPosition(target->position() + offset);
}

}  // namespace tunefall
