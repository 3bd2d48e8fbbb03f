#pragma once
// A decoration layer that follows the play controller's stage background by
// a share of its movement: with a multiplier of -0.5 under the stage, the
// layer moves half as far as the stage does, so it reads as further away.
#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/object/Transform.h"

namespace tunefall {

using namespace engine;

class ParallaxBackground : public Component {
public:
    float parallaxEffectMultiplier = 0;

    Ref<Transform> followed;
    Vec3 lastPosition;

    static void describe(Schema<ParallaxBackground>& s) {
        s.field("parallaxEffectMultiplier", &ParallaxBackground::parallaxEffectMultiplier);
    }

protected:
    void onStart() override;
    void onFixedUpdate() override;
};

}  // namespace tunefall
