#pragma once
// The burst a PERFECT hit leaves at its tile, tinted by the tile's lane.
#include <vector>

#include "engine/effects/ParticleSystem.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"

namespace tunefall {

using namespace engine;

class TouchEffect : public Component {
public:
    Ref<ParticleSystem> particle;
    std::vector<Color> colorLane;

    // Lanes outside colorLane keep the current colour.
    void SetColorId(int lane);
    void Play();

    static void describe(Schema<TouchEffect>& s) {
        s.field("particle", &TouchEffect::particle).field("colorLane", &TouchEffect::colorLane);
    }
};

}  // namespace tunefall
