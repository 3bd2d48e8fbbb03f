#pragma once
// Breathes forever: grows by `scale`, shrinks back, rests `delayTime`.
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

using namespace engine;

class ScaleInOut : public Component {
public:
    float delayTime = 2;
    float scale = 1.1f;
    float time = 2;

    static void describe(Schema<ScaleInOut>& s) {
        s.field("delayTime", &ScaleInOut::delayTime).field("scale", &ScaleInOut::scale).field("time", &ScaleInOut::time);
    }

protected:
    void onStart() override;
};

}  // namespace tunefall
