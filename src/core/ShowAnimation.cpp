/*
 * Implements the position and movement hooks of EntranceAnimation on a RectTransform's anchored
 * position. Without a target, the position reads as zero, setting it does nothing and the moves
 * return a default Tween.
 */
#include "core/ShowAnimation.h"

#include "engine/tween/Tweens.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<ShowAnimation>();
}

void ShowAnimation::onCreate() {
    // Set before the base step so the hooks already have their target; the cast gives null for a
    // plain Transform.
    target = dynamic_cast<RectTransform*>(&transform());
    EntranceAnimation::onCreate();
}

Vec2 ShowAnimation::position() const { return target ? target->anchoredPosition() : Vec2{}; }

void ShowAnimation::setPosition(Vec2 position) {
    if (target) target->setAnchoredPosition(position);
}

Tween ShowAnimation::moveX(float x, float duration) {
    return target ? Tweens::anchorPosX(*target, x, duration) : Tween{};
}

Tween ShowAnimation::moveY(float y, float duration) {
    return target ? Tweens::anchorPosY(*target, y, duration) : Tween{};
}

}  // namespace tunefall
