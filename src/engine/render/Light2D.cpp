#include "engine/render/Light2D.h"

#include "engine/core/RunLocal.h"
#include "engine/object/ComponentType.h"

namespace engine {
namespace {

const bool registered = ComponentType::registerType<Light2D>();

RunLocal<Color> frameTint{Color::white()};

}  // namespace

Color Light2D::tint() const { return {color_.r * intensity_, color_.g * intensity_, color_.b * intensity_, 1}; }

Color Light2D::worldTint() { return *frameTint; }

void Light2D::pickFrameLight(std::span<Light2D* const> lightsInSceneOrder) {
    Color picked = Color::white();
    for (const Light2D* light : lightsInSceneOrder) {
        if (light->isActiveAndEnabled()) picked = light->tint();
    }
    frameTint = picked;
}

}  // namespace engine
