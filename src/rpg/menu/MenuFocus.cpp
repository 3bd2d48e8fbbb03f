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

}  // namespace tunefall::menu_focus
