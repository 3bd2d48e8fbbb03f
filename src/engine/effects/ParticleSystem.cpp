/*
 * Simulates particles and turns them into quads. Each frame onUpdate hands the delta to simulate,
 * which ages the existing particles and then walks the elapsed time cycle by cycle, with emitOver
 * converting each stretch into burst and rate counts. Both counts go through emit, which enforces
 * the cap, and spawn, which fixes a particle's world position, velocity and look at birth. Drawing
 * and bounds only read the resulting list.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/math/ClampedNumber.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light2D.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Emission counts are sums of rate × delta; without this slack ten 0.1 s
// frames at 10 a second could make 9 particles.
constexpr double kEmissionSlack = 1e-6;

constexpr float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

Vec2 unit(float angleRadians) { return {std::cos(angleRadians), std::sin(angleRadians)}; }

Vec2 normalised(Vec2 v) {
    // A zero-length direction, such as a transform scaled to zero gives, falls back to up instead
    // of dividing by zero.
    const float length = v.length();
    return length > 0 ? v / length : Vec2{0, 1};
}

struct Start {
    Vec2 localPosition;
    Vec2 localDirection;
};

Start startFromShape(const ParticleShape& shape) {
    if (shape.type == ParticleShapeType::Circle) {
        const Vec2 direction = unit(Random::range(0.0f, 2 * std::numbers::pi_v<float>));
        // The square root keeps the disc evenly filled, since area grows with the square of
        // distance. A draw of 0.25 lands at half the radius, and the inner half holds a quarter of
        // the area.
        const float distance = shape.radius * std::sqrt(Random::value());
        return {direction * distance, direction};
    }
    const float across = Random::range(-shape.radius, shape.radius);
    const float tilt = radians(Random::range(-shape.angle, shape.angle));
    // Ninety degrees is the local up, so an angle of 25 gives directions between 65 and 115
    // degrees.
    return {{across, 0}, unit(radians(90) + tilt)};
}

}  // namespace

void ParticleSystem::onStart() {
    if (playOnAwake_ && !playStateChosen_) play();
}

void ParticleSystem::onUpdate() { simulate(Time::deltaTime()); }

void ParticleSystem::play() {
    playStateChosen_ = true;
    if (playing_) return;
    playing_ = true;
    time_ = 0;
    emissionCredit_ = 0;
}

void ParticleSystem::stop() {
    playStateChosen_ = true;
    playing_ = false;
}

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
    // A negative maximum becomes 0 before the cast; cast directly to an unsigned size it would
    // turn into a huge limit.
    for (int i = 0; i < count && particles_.size() < static_cast<std::size_t>(std::max(0, maxParticles_)); ++i) spawn();
}

void ParticleSystem::simulate(float seconds) {
    if (seconds < 0) return;
    // Ageing comes before emission, so particles born in this step keep age 0 and their starting
    // position until the next one.
    age(seconds);
    // The floor also keeps the loop below finite: with a duration of 0, a looping system would
    // never use up any of the remaining time.
    const float duration = std::max(duration_, kShortestDuration);
    float remaining = seconds;
    while (playing_ && remaining > 0) {
        const float cycleLeft = duration - time_;
        // A finished one-shot system emits nothing more but still counts as playing until the
        // check after the loop finds its last particle gone.
        if (cycleLeft <= 0 && !looping_) break;
        // A step may cross a cycle's end. With duration 5, time 4.9 and a step of 0.3, the first
        // pass covers 4.9 to 5 and wraps, and the second covers 0 to 0.2.
        const bool endsCycle = remaining >= cycleLeft;
        const float until = endsCycle ? duration : time_ + remaining;
        emitOver(time_, until);
        remaining = endsCycle ? remaining - cycleLeft : 0;
        time_ = until;
        if (endsCycle && looping_) time_ = 0;
    }
    if (playing_ && !looping_ && time_ >= duration && particles_.empty()) playing_ = false;
}

void ParticleSystem::age(float seconds) {
    const Vec2 fall{0, -kGravity * gravityModifier_ * seconds};
    for (Particle& particle : particles_) {
        particle.age += seconds;
        // Velocity changes first, so the move below already uses this step's fall.
        particle.velocity += fall;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::emitOver(float from, float to) {
    for (const ParticleBurst& burst : bursts_) {
        // The end is excluded so that a burst on the border between two steps fires once. A burst
        // at 0 fires as a cycle begins; one at the duration or later does not fire.
        if (burst.time >= from && burst.time < to) emit(burst.count);
    }
    // Fractions carry over between steps. At 10 a second, steps of 0.016 add 0.16 each, so the
    // seventh reaches 1.12, emits one particle and keeps 0.12.
    emissionCredit_ += double(std::max(0.0f, rateOverTime_)) * double(to - from);
    const double whole = std::floor(emissionCredit_ + kEmissionSlack);
    // When the slack rounded up, this leaves a tiny negative credit, so the early particle is paid
    // back and the long-run rate holds.
    emissionCredit_ -= whole;
    emit(clampedInt(whole, "Particles to emit"));
}

void ParticleSystem::spawn() {
    const Start start = startFromShape(shape_);
    const Affine2D toWorld = transform().localToWorld();
    Particle particle;
    particle.position = toWorld.apply(start.localPosition);
    // Normalising after the transform lets the object's rotation steer the particle while its
    // scale leaves the speed alone.
    particle.velocity = normalised(toWorld.applyVector(start.localDirection)) * startSpeed_;
    particle.lifetime = startLifetime_;
    particle.size = startSize_;
    particle.color = startColor_.randomBetweenTwo ? lerp(startColor_.min, startColor_.max, Random::value())
                                                  : startColor_.min;
    // Dropping lifetimes of zero or less keeps the division in particleColor valid.
    if (particle.lifetime > 0) particles_.push_back(particle);
}

Color ParticleSystem::particleColor(const Particle& particle) const {
    Color color = tinted(particle.color, Light2D::worldTint());
    // Alpha falls in a straight line: at age 1 of a lifetime of 4, 75% is left.
    if (fadeOut_) color.a *= 1 - clamp01(particle.age / particle.lifetime);
    return color;
}

void ParticleSystem::populate(DrawList& list, const Camera& camera) const {
    const Affine2D toScreen = camera.worldToScreen();
    const Texture2D* texture = sprite_ ? sprite_->texture.get() : nullptr;
    const Rect uv = sprite_ ? sprite_->uv() : Rect{0, 0, 1, 1};
    for (const Particle& particle : particles_) {
        const float half = particle.size / 2;
        const Vec2 p = particle.position;
        // The corners are offset in world space, so the quads stay aligned to the world axes
        // however the object is rotated.
        list.addQuad(texture,
                     {toScreen.apply({p.x - half, p.y - half}), toScreen.apply({p.x + half, p.y - half}),
                      toScreen.apply({p.x + half, p.y + half}), toScreen.apply({p.x - half, p.y + half})},
                     uv, particleColor(particle));
    }
}

Rect ParticleSystem::bounds() const {
    if (particles_.empty()) {
        const Vec2 origin = transform().localToWorld().apply({0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    float x0 = particles_[0].position.x, x1 = x0, y0 = particles_[0].position.y, y1 = y0;
    for (const Particle& particle : particles_) {
        const float half = particle.size / 2;
        x0 = std::min(x0, particle.position.x - half);
        x1 = std::max(x1, particle.position.x + half);
        y0 = std::min(y0, particle.position.y - half);
        y1 = std::max(y1, particle.position.y + half);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
