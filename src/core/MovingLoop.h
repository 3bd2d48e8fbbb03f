#pragma once
// Sways an object left and right around x = 0 along a cosine, each enabling
// starting at a random phase and, half the time, in the other direction.
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

using namespace engine;

// Shared by the world and the interface variants: the x at this moment.
struct SwayMotion {
    float range = 3;
    float speed = 2;
    float phase = 0;

    void restart();
    float x() const;
};

class MovingLoop : public Component {
public:
    float range = 3;
    float speed = 2;
    float phase = 0;

    static void describe(Schema<MovingLoop>& s) {
        s.field("range", &MovingLoop::range).field("speed", &MovingLoop::speed);
    }

protected:
    void onEnable() override;
    void onUpdate() override;
};

}  // namespace tunefall
