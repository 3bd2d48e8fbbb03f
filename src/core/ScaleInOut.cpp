/*
 * Builds one endless tween sequence around the scale found at start, so the factor multiplies the
 * authored size.
 */
#include "core/ScaleInOut.h"

#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<ScaleInOut>();
}

void ScaleInOut::onStart() {
    const Vec3 rest = transform().localScale();
    Tweens::sequence()
        .append(Tweens::scale(transform(), rest * scale, time))
        .append(Tweens::scale(transform(), rest, time))
        .appendInterval(delayTime)
        .loops(-1)
        .link(this);
}

}  // namespace tunefall
