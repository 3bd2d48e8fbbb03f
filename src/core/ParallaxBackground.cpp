/*
 * Shifts a layer by a share of the distance its followed transform moved since the previous fixed
 * step. onStart records the starting position, so the first step does not count the target's whole
 * offset from the origin as movement.
 */
#include "core/ParallaxBackground.h"

#include "rhythm/GameController.h"
#include "services/GameStatic.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<ParallaxBackground>();
}

// Without a play controller (a stage preview) there is nothing to follow.
void ParallaxBackground::onStart() {
    GameStatic* hub = GameStatic::ins->get();
    GameController* controller = hub ? hub->gameController.get() : nullptr;
    followed = controller ? controller->background : Ref<Transform>();
    if (followed) lastPosition = followed->position();
}

void ParallaxBackground::onFixedUpdate() {
    Transform* target = followed.get();
    if (!target) return;
    const Vec3 now = target->position();
    // If the target moved by 2 and the multiplier is -0.5, this adds -1 to the layer's position.
    transform().setPosition(transform().position() + (now - lastPosition) * parallaxEffectMultiplier);
    lastPosition = now;
}

}  // namespace tunefall
