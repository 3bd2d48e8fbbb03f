#include "core/MovingLoop.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Vec.h"
#include "engine/object/Transform.h"
#include "engine/time/Time.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<MovingLoop>();
}

void SwayMotion::restart() {
    // Dividing by speed makes the shift, phase times speed, 0 to 1 radian at whatever speed; speed
    // must not be zero.
    phase = Random::range(0.0f, 1.0f) / speed;
    if (Random::value() < 0.5f) speed = -speed;
}

float SwayMotion::x() const {
    // Brings the cosine from -1..1 to 0..1 for lerp: with range 3, a cosine of 0 gives 0.5 and x
    // 0.
    const float wave = (std::cos((static_cast<float>(Time::time()) + phase) * speed) + 1) / 2;
    return lerp(-range, range, wave);
}

void MovingLoop::onEnable() {
    SwayMotion motion{range, speed, phase};
    motion.restart();
    speed = motion.speed;
    phase = motion.phase;
}

void MovingLoop::onUpdate() {
    Vec3 position = transform().position();
    position.x = SwayMotion{range, speed, phase}.x();
    transform().setPosition(position);
}

}  // namespace tunefall
