/*
 * Implements the same EntranceAnimation hooks on a Transform's local position, in x and y only.
 * The target is set before the base onCreate runs, so the hooks can already use it there.
 */
#include "core/ShowAnimationTranform.h"

#include "engine/tween/Tweens.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<ShowAnimationTranform>();
}

void ShowAnimationTranform::onCreate() {
    target = &transform();
    EntranceAnimation::onCreate();
}

Vec2 ShowAnimationTranform::position() const { return target ? target->localPosition().xy() : Vec2{}; }

void ShowAnimationTranform::setPosition(Vec2 position) {
    if (!target) return;
    // Reads the current position first so that the object's depth, its z, survives a
    // two-dimensional move.
    const Vec3 local = target->localPosition();
    target->setLocalPosition({position.x, position.y, local.z});
}

Tween ShowAnimationTranform::moveX(float x, float duration) {
    return target ? Tweens::localMoveX(*target, x, duration) : Tween{};
}

Tween ShowAnimationTranform::moveY(float y, float duration) {
    return target ? Tweens::localMoveY(*target, y, duration) : Tween{};
}

}  // namespace tunefall
