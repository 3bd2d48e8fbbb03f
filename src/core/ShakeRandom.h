#pragma once
// Now and then gives its object a rotation shake: waits a random time
// between `minTime` and `maxTime` (drawn once), shakes for `timeShake`, and
// again, a thousand times.
#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

using namespace engine;

class ShakeRandom : public Component {
public:
    static constexpr int kRepeats = 1000;
    float minTime = 3;
    float maxTime = 6;
    float timeShake = 1;
    Vec3 strengthRotate{0, 0, 70};
    float interval = 4;

    static void describe(Schema<ShakeRandom>& s) {
        s.field("minTime", &ShakeRandom::minTime)
            .field("maxTime", &ShakeRandom::maxTime)
            .field("timeShake", &ShakeRandom::timeShake)
            .field("strengthRotate", &ShakeRandom::strengthRotate);
    }

protected:
    void onStart() override;
    void onDestroy() override;
};

}  // namespace tunefall
