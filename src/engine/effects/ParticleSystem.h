#pragma once
// A burst of particles. The colour each particle starts with is either one
// colour or a random blend between two.
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace engine {

struct ParticleStartColor {
    Color min = Color::white();
    Color max = Color::white();
    bool randomBetweenTwo = false;

    static ParticleStartColor single(Color c) { return {c, c, false}; }
    static ParticleStartColor between(Color a, Color b) { return {a, b, true}; }
    static void describe(Schema<ParticleStartColor>& s) {
        s.field("min", &ParticleStartColor::min)
            .field("max", &ParticleStartColor::max)
            .field("randomBetweenTwo", &ParticleStartColor::randomBetweenTwo);
    }
};

class ParticleSystem : public Component {
public:
    const ParticleStartColor& startColor() const { return startColor_; }
    void setStartColor(const ParticleStartColor& color) { startColor_ = color; }

    static void describe(Schema<ParticleSystem>& s) { s.field("startColor", &ParticleSystem::startColor_); }

private:
    ParticleStartColor startColor_;
};

}  // namespace engine
