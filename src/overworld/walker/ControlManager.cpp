/*
 * Makes itself the shared, persistent holder of the mobile flag and applies it to the touch
 * controls once, so a later change alone shows or hides nothing.
 */
#include "overworld/walker/ControlManager.h"

#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "overworld/walker/TouchControls.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<ControlManager>();
}

void ControlManager::onStart() {
    instance = this;
    sceneObject().dontDestroyOnLoad();
    if (TouchControls* controls = TouchControls::instance->get()) controls->Show(mobile);
}

}  // namespace tunefall
