/*
 * Maps the finger's screen position into the stick's own space, scales it by the radius and limits
 * it to length 1, then writes both axes and the knob through one setter. Release and disabling
 * send zero the same way.
 */
#include "engine/ui/VirtualJoystick.h"

#include "engine/input/VirtualInput.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
const bool registered = ComponentType::registerType<VirtualJoystick>();
}

void VirtualJoystick::onPointerDown(PointerEventData& data) { follow(data.position); }
void VirtualJoystick::onDrag(PointerEventData& data) { follow(data.position); }
void VirtualJoystick::onPointerUp(PointerEventData&) { set({}); }

void VirtualJoystick::onDisable() {
    if (value_ != Vec2{}) set({});
}

void VirtualJoystick::follow(Vec2 screenPosition) {
    const Affine2D toScreen = objectToScreen(sceneObject());
    // Without an inverse or a positive radius there is no usable offset, so the last value stays.
    if (!toScreen.invertible() || radius_ <= 0) return;
    const RectTransform* rect = sceneObject().rectTransform();
    const Vec2 centre = rect ? rect->rect().center() : Vec2{};
    Vec2 offset = (toScreen.inverse().apply(screenPosition) - centre) / radius_;
    // Scaling the whole vector keeps its direction: with radius 100, (300, 400) becomes (3, 4),
    // then (0.6, 0.8).
    if (const float length = offset.length(); length > 1) offset = offset / length;
    set(offset);
}

void VirtualJoystick::set(Vec2 value) {
    value_ = value;
    VirtualInput::setAxis(horizontalAxis_, value.x);
    VirtualInput::setAxis(verticalAxis_, value.y);
    if (knob_) knob_->setAnchoredPosition(value * radius_);
}

}  // namespace engine
