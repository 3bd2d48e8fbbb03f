/*
 * Moves or scales an object away from its rest pose while hidden and tweens it back when enabled.
 * Creation records the rest pose that both hide and show work from, and each of them stops the
 * running tween before acting.
 */
#include "core/EntranceAnimation.h"

#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"

namespace tunefall {

void EntranceAnimation::onCreate() {
    // The rest pose has to be read before hide changes it, since show tweens back to these values.
    restScale = transform().localScale();
    restPosition = position();
    hide();
}

void EntranceAnimation::onEnable() { show(); }
void EntranceAnimation::onDisable() { hide(); }

void EntranceAnimation::hide() {
    // A tween left running would go on pulling the object towards rest after it was hidden.
    Tweens::kill(this);
    Vec2 p = restPosition;
    switch (showAnimType) {
        case ShowAnimType::ZOOM_IN: transform().setLocalScale(restScale * maxZoom); return;
        case ShowAnimType::ZOOM_OUT: transform().setLocalScale(restScale * minZoom); return;
        case ShowAnimType::SHAKE: return;
        case ShowAnimType::MOVE_FROM_BOTTOM: p.y -= maxHeight; break;
        case ShowAnimType::MOVE_FROM_TOP: p.y += maxHeight; break;
        // With a rest x of 100 and a maxWidth of 500, the object waits at -400 and show slides it
        // back to 100.
        case ShowAnimType::MOVE_FROM_LEFT: p.x -= maxWidth; break;
        case ShowAnimType::MOVE_FROM_RIGHT: p.x += maxWidth; break;
        default: return;
    }
    setPosition(p);
}

void EntranceAnimation::show() {
    Tweens::kill(this);
    switch (showAnimType) {
        case ShowAnimType::ZOOM_IN:
        // Tagging each tween with this component is what lets Tweens::kill(this) find it.
        case ShowAnimType::ZOOM_OUT: Tweens::scale(transform(), restScale, timeAnim).target(this); break;
        case ShowAnimType::SHAKE: Tweens::shakeRotation(transform(), timeAnim, 10, 10, 45, true).target(this); break;
        case ShowAnimType::MOVE_FROM_BOTTOM:
        case ShowAnimType::MOVE_FROM_TOP: moveY(restPosition.y, timeAnim).target(this); break;
        case ShowAnimType::MOVE_FROM_LEFT:
        case ShowAnimType::MOVE_FROM_RIGHT: moveX(restPosition.x, timeAnim).target(this); break;
        default: break;
    }
}

}  // namespace tunefall
