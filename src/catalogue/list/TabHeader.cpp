/*
 * Stores the on/off state and applies it to whichever of the two objects and the label are bound.
 */
#include "catalogue/list/TabHeader.h"

#include "core/GameConstants.h"
#include "engine/object/ComponentType.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<TabHeader>();
}

void TabHeader::setActive(bool on) {
    // Kept in the field because onStart applies it again.
    active = on;
    if (engine::SceneObject* shown = objActive.get()) shown->setActive(on);
    if (engine::SceneObject* hidden = objInActive.get()) hidden->setActive(!on);
    if (engine::Text* label = text.get()) label->setColor(on ? GameConstants::MAIN_COLOR : engine::Color{1, 1, 1, 1});
}

}  // namespace tunefall
