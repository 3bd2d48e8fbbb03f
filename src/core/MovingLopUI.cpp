/*
 * Runs SwayMotion on a rectangle's anchored position, storing the restarted speed and phase for
 * the updates that follow.
 */
#include "core/MovingLopUI.h"

#include "core/MovingLoop.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<MovingLopUI>();
}

void MovingLopUI::onEnable() {
    SwayMotion motion{range, speed, phase};
    motion.restart();
    speed = motion.speed;
    phase = motion.phase;
    // Null when the object has a plain transform; onUpdate then does nothing.
    rectTransform = dynamic_cast<RectTransform*>(&transform());
}

void MovingLopUI::onUpdate() {
    if (!rectTransform) return;
    Vec2 anchored = rectTransform->anchoredPosition();
    anchored.x = SwayMotion{range, speed, phase}.x();
    rectTransform->setAnchoredPosition(anchored);
}

}  // namespace tunefall
