/*
 * Routes pointer clicks and submits alike through press(). Both mark the event used first, even
 * when press() then does nothing.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace {
const bool registered = ComponentType::registerType<Button>();
}

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick_.invoke();
}

void Button::onPointerClick(PointerEventData& data) {
    data.use();
    press();
}

void Button::onSubmit(BaseEventData& data) {
    data.use();
    press();
}

}  // namespace engine
