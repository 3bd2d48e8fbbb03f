#pragma once
// Particles in the world. A playing system emits `rateOverTime` particles a
// second plus its bursts, over cycles of `duration` seconds (repeated when
// looping). Each particle starts where the shape puts it, moving outwards at
// `startSpeed`, lives `startLifetime` seconds, falls by gravity and may fade.
// Particles live in world space: moving the object later does not drag them.
//
// Invariants: at most maxParticles particles; every particle's age is below
// its lifetime after a step. Randomness comes from the engine's seeded
// source, so a run with a fixed seed replays the same particles.
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/object/Schema.h"
#include "engine/render/WorldRenderable.h"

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

enum class ParticleShapeType { Circle, Cone };

template <>
struct EnumNames<ParticleShapeType> {
    static constexpr std::array<std::pair<std::string_view, ParticleShapeType>, 2> values{
        {{"circle", ParticleShapeType::Circle}, {"cone", ParticleShapeType::Cone}}};
};

// Circle: particles start anywhere in a disc of `radius` and move away from
// its centre. Cone: they start on a segment `radius` either side of the
// origin, across the object's up, and move up within `angle` degrees of it.
struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::Cone;
    float radius = 1;
    float angle = 25;

    static void describe(Schema<ParticleShape>& s) {
        s.field("type", &ParticleShape::type).field("radius", &ParticleShape::radius).field("angle", &ParticleShape::angle);
    }
};

// `count` particles at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 30;

    static void describe(Schema<ParticleBurst>& s) {
        s.field("time", &ParticleBurst::time).field("count", &ParticleBurst::count);
    }
};

struct Particle {
    Vec2 position;  // world
    Vec2 velocity;  // world units a second
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
};

class ParticleSystem : public WorldRenderable {
public:
    static constexpr float kGravity = 9.81f;
    static constexpr float kShortestDuration = 0.05f;

    // Starts a new cycle from time 0; nothing when already playing.
    void play();
    // Stops emitting; particles alive live out their lifetime.
    void stop();
    // Removes every particle.
    void clear();
    // Emits `count` particles now, playing or not (up to maxParticles).
    void emit(int count);
    // From play() until stop(), or, when not looping, until the cycle ended
    // and its last particle died.
    bool isPlaying() const { return playing_; }
    std::size_t particleCount() const { return particles_.size(); }
    std::span<const Particle> particles() const { return particles_; }
    // Seconds into the current cycle.
    float time() const { return time_; }

    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    bool looping() const { return looping_; }
    void setLooping(bool looping) { looping_ = looping; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    float startLifetime() const { return startLifetime_; }
    void setStartLifetime(float seconds) { startLifetime_ = seconds; }
    float startSpeed() const { return startSpeed_; }
    void setStartSpeed(float speed) { startSpeed_ = speed; }
    float startSize() const { return startSize_; }
    void setStartSize(float size) { startSize_ = size; }
    const ParticleStartColor& startColor() const { return startColor_; }
    void setStartColor(const ParticleStartColor& color) { startColor_ = color; }
    float gravityModifier() const { return gravityModifier_; }
    void setGravityModifier(float modifier) { gravityModifier_ = modifier; }
    float rateOverTime() const { return rateOverTime_; }
    void setRateOverTime(float perSecond) { rateOverTime_ = perSecond; }
    const std::vector<ParticleBurst>& bursts() const { return bursts_; }
    void setBursts(std::vector<ParticleBurst> bursts) { bursts_ = std::move(bursts); }
    const ParticleShape& shape() const { return shape_; }
    void setShape(const ParticleShape& shape) { shape_ = shape; }
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    bool fadeOut() const { return fadeOut_; }
    void setFadeOut(bool fade) { fadeOut_ = fade; }
    int maxParticles() const { return maxParticles_; }
    void setMaxParticles(int count) { maxParticles_ = count; }

    // Advances the system by `seconds` (what each frame step does with the frame's delta).
    void simulate(float seconds);

    void populate(DrawList& list, const Camera& camera) const override;
    Rect bounds() const override;

    static void describe(Schema<ParticleSystem>& s) {
        s.base<WorldRenderable>()
            .field("duration", &ParticleSystem::duration_)
            .field("looping", &ParticleSystem::looping_)
            .field("playOnAwake", &ParticleSystem::playOnAwake_)
            .field("startLifetime", &ParticleSystem::startLifetime_)
            .field("startSpeed", &ParticleSystem::startSpeed_)
            .field("startSize", &ParticleSystem::startSize_)
            .field("startColor", &ParticleSystem::startColor_)
            .field("gravityModifier", &ParticleSystem::gravityModifier_)
            .field("rateOverTime", &ParticleSystem::rateOverTime_)
            .field("bursts", &ParticleSystem::bursts_)
            .field("shape", &ParticleSystem::shape_)
            .field("sprite", &ParticleSystem::sprite_)
            .field("fadeOut", &ParticleSystem::fadeOut_)
            .field("maxParticles", &ParticleSystem::maxParticles_);
    }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void age(float seconds);
    void emitOver(float from, float to);
    void spawn();
    Color particleColor(const Particle& particle) const;

    float duration_ = 5;
    bool looping_ = true;
    bool playOnAwake_ = true;
    float startLifetime_ = 5;
    float startSpeed_ = 5;
    float startSize_ = 1;
    ParticleStartColor startColor_;
    float gravityModifier_ = 0;
    float rateOverTime_ = 10;
    std::vector<ParticleBurst> bursts_;
    ParticleShape shape_;
    std::shared_ptr<const Sprite> sprite_;
    bool fadeOut_ = false;
    int maxParticles_ = 1000;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool playStateChosen_ = false;  // play() or stop() before the first frame overrides playOnAwake
    float time_ = 0;
    double emissionCredit_ = 0;
};

}  // namespace engine
