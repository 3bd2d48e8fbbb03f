/*
 * Looks up the particle system afresh on each enable instead of keeping a pointer, and asks for
 * the sound service only when soundFx is set.
 */
#include "core/PlayOnEnable.h"

#include "core/AudioManager2.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/object/SceneObject.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<PlayOnEnable>();
}

void PlayOnEnable::onEnable() {
    if (auto* particles = sceneObject().getComponent<ParticleSystem>()) particles->play();
    if (!soundFx.empty()) AudioManager2::Instance()->PlaySFX(soundFx, "");
}

}  // namespace tunefall
