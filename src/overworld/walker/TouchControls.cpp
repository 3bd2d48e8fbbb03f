/*
 * Switches the menu button, joystick and confirm button together, skipping any that is missing;
 * Show leaves the back button as it is.
 */
#include "overworld/walker/TouchControls.h"

#include "engine/object/ComponentType.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<TouchControls>();

void show(const engine::Ref<engine::SceneObject>& control, bool shown) {
    if (engine::SceneObject* object = control.get()) object->setActive(shown);
}

}  // namespace

void TouchControls::Show(bool shown) {
    show(touchMenuButton, shown);
    show(touchController, shown);
    show(touchConfirmButton, shown);
}

}  // namespace tunefall
