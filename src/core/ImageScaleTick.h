#pragma once
// Pulses its object on every beat: snaps to the base scale, grows to `scale`
// over `time`, then shrinks back over `time`.
#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"
#include "rhythm/IBeatTick.h"

namespace tunefall {

using namespace engine;

class ImageScaleTick : public Component, public IBeatTick {
public:
    Vec2 scale;
    float time = 0.5f;
    Vec2 baseScale;

    void Tick(int bpm) override;

    static void describe(Schema<ImageScaleTick>& s) {
        s.field("scale", &ImageScaleTick::scale).field("time", &ImageScaleTick::time);
    }

protected:
    void onStart() override;
};

}  // namespace tunefall
