#include "core/ShakeRandom.h"

#include "engine/core/Random.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<ShakeRandom>();
}

void ShakeRandom::onStart() {
    interval = Random::range(minTime, maxTime);
    // Only the depth axis turns in 2D, so the shake's strength is its z.
    Tweens::sequence()
        .appendInterval(interval)
        .append(Tweens::shakeRotation(transform(), timeShake, strengthRotate.z, 10, 90, true))
        .loops(kRepeats)
        .target(this);
}

void ShakeRandom::onDestroy() { Tweens::kill(this); }

}  // namespace tunefall
