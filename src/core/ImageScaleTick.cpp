#include "core/ImageScaleTick.h"

#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<ImageScaleTick>();
}

void ImageScaleTick::onStart() { baseScale = transform().localScale().xy(); }

void ImageScaleTick::Tick(int) {
    // A new beat replaces the pulse of the last one, so fast songs never
    // leave two pulses fighting over the scale.
    Tweens::kill(this);
    transform().setLocalScale({baseScale.x, baseScale.y, 0});
    Tweens::sequence()
        .append(Tweens::scale(transform(), Vec3{scale.x, scale.y, 0}, time))
        .append(Tweens::scale(transform(), Vec3{baseScale.x, baseScale.y, 0}, time))
        .target(this)
        .link(this);
}

}  // namespace tunefall
