#include "engine/render/Light2D.h"

#include "engine/core/RunLocal.h"
#include "engine/object/ComponentType.h"
#include "engine/object/LiveRegistry.h"

namespace engine {
namespace {

const bool registered = ComponentType::registerType<Light2D>();
const bool registry = LiveRegistry<Light2D>::declare();

RunLocal<Color> frameTint{Color::white()};

}  // namespace

Color Light2D::tint() const { return {color_.r * intensity_, color_.g * intensity_, color_.b * intensity_, 1}; }

Color Light2D::worldTint() { return *frameTint; }

void Light2D::pickFrameLight() {
    const LiveView<Light2D> lights = LiveRegistry<Light2D>::live();
    *frameTint = lights.empty() ? Color::white() : lights[lights.size() - 1]->tint();
}

}  // namespace engine
