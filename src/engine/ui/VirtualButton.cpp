/*
 * Counts the fingers on the button and tells VirtualInput only when the count leaves or returns to
 * zero, including when disabling clears it.
 */
#include "engine/ui/VirtualButton.h"

#include "engine/input/VirtualInput.h"

namespace engine {
namespace {
const bool registered = ComponentType::registerType<VirtualButton>();
}

void VirtualButton::onPointerDown(PointerEventData&) {
    if (fingersDown_++ == 0) VirtualInput::setButton(buttonName_, true);
}

void VirtualButton::onPointerUp(PointerEventData&) {
    // A release that arrives after onDisable has cleared the count is ignored.
    if (fingersDown_ > 0 && --fingersDown_ == 0) VirtualInput::setButton(buttonName_, false);
}

void VirtualButton::onDisable() {
    if (fingersDown_ == 0) return;
    fingersDown_ = 0;
    VirtualInput::setButton(buttonName_, false);
}

}  // namespace engine
