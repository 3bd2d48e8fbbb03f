#include "engine/render/Light2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RunLocal.h"
#include "engine/object/ComponentType.h"
#include "engine/object/LiveRegistry.h"

namespace engine {
namespace {

const bool registered = ComponentType::registerType<Light2D>();
const bool registry = LiveRegistry<Light2D>::declare();

RunLocal<Color> frameTint{Color::white()};

}  // namespace

Color Light2D::tint() const {
    constexpr float kEncode = 1 / 2.2f;
    auto factor = [this](float channel) {
        const float scaled = std::max(channel * intensity_, 0.0f);
        return linear_ ? std::pow(scaled, kEncode) : scaled;
    };
    return {factor(color_.r), factor(color_.g), factor(color_.b), 1};
}

Color Light2D::worldTint() { return *frameTint; }

void Light2D::pickFrameLight() {
    const LiveView<Light2D> lights = LiveRegistry<Light2D>::live();
    *frameTint = lights.empty() ? Color::white() : lights[lights.size() - 1]->tint();
}

}  // namespace engine
