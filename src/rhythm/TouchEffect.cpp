/*
 * Tints a particle system from a table of lane colours and plays it; SetColorId has to come before
 * Play for a burst to start in its lane's colour.
 */
#include "rhythm/TouchEffect.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<TouchEffect>();
}

void TouchEffect::SetColorId(int lane) {
    if (lane < 0 || lane >= static_cast<int>(colorLane.size())) return;
    if (ParticleSystem* system = particle.get()) system->setStartColor(ParticleStartColor::single(colorLane[lane]));
}

void TouchEffect::Play() {
    if (ParticleSystem* system = particle.get()) system->play();
}

}  // namespace tunefall
