/*
 * Turns a light's colour and intensity into a tint and holds the one chosen for the current frame,
 * which pickFrameLight() replaces and worldTint() reads.
 */
#include "engine/render/Light2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RunLocal.h"
#include "engine/object/ComponentType.h"

namespace engine {
namespace {

const bool registered = ComponentType::registerType<Light2D>();

RunLocal<Color> frameTint{Color::white()};

}  // namespace

Color Light2D::tint() const {
    constexpr float kEncode = 1 / 2.2f;
    auto factor = [this](float channel) {
        // Negative products are cut to 0, as pow() would give NaN for them. Colour 0.5 at
        // intensity 0.5 gives 0.25, or about 0.53 when linear.
        const float scaled = std::max(channel * intensity_, 0.0f);
        return linear_ ? std::pow(scaled, kEncode) : scaled;
    };
    return {factor(color_.r), factor(color_.g), factor(color_.b), 1};
}

Color Light2D::worldTint() { return *frameTint; }

void Light2D::pickFrameLight(std::span<Light2D* const> lightsInSceneOrder) {
    Color picked = Color::white();
    for (const Light2D* light : lightsInSceneOrder) {
        if (light->isActiveAndEnabled()) picked = light->tint();
    }
    frameTint = picked;
}

}  // namespace engine
