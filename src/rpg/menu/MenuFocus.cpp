/*
 * Decides where the selection goes for the current control mode. Both focusing functions accept
 * null, but focus still clears the selection for it under touch.
 */
#include "rpg/menu/MenuFocus.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "overworld/walker/ControlManager.h"

namespace tunefall::menu_focus {

bool touchControlsOn() {
    const ControlManager* controls = ControlManager::instance->get();
    return controls && controls->mobile;
}

void focus(engine::Selectable* target) {
    if (!touchControlsOn()) {
        if (target) target->select();
        return;
    }
    if (engine::EventSystem* events = engine::EventSystem::current()) events->clearSelection();
}

void select(engine::Selectable* target) {
    engine::EventSystem* events = engine::EventSystem::current();
    // A selection change in progress must not be interrupted by another, so the request is
    // dropped, not queued.
    if (!target || !events || events->alreadySelecting()) return;
    if (events->currentSelectedObject() == &target->sceneObject()) events->clearSelection();
    target->select();
}

}  // namespace tunefall::menu_focus
