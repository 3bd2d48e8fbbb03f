/*
 * Tests particle emission, ageing, motion and drawing by stepping a headless engine in fixed steps
 * of 0.1 seconds. The fixture's system emits nothing by itself and its particles live for 100
 * seconds, so a count changes only through what a test sets up. Tests then compare counts or read
 * the particles directly, and the drawing test reads the quads of the renderer's last frame.
 * Expected counts are worked out from whole steps, so they depend on the step length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/effects/ParticleSystem.h"
#include "engine/render/Light2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTestScene.h"
#include "engine/scene/SceneManager.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall::test;

namespace {

constexpr double kStep = 0.1;

struct Particles : ::testing::Test {
    // Declared before the system, since members are initialised in order and the system's object
    // is created while this engine is running.
    TestEngine test;
    ParticleSystem* system = SceneObject::create("Sparks")->addComponent<ParticleSystem>();
    Particles() {
        system->setRateOverTime(0);
        system->setStartLifetime(100);
    }
    void step(int frames = 1) { test.step(frames, kStep); }
};

TEST_F(Particles, CountsFollowRateLifetimeDurationAndCap) {
    struct Case {
        const char* name;
        float rate;
        float lifetime;
        float duration;
        bool looping;
        int maxParticles;
        int frames;
        std::size_t expected;
    };
    // At 0.1 seconds a frame, rate 10 gives one particle and rate 25 gives 2.5, so four frames
    // make 10 where dropping the fractions would make 8. With a lifetime of 0.35, four births 0.1
    // apart are alive together. A single 0.5 second cycle makes 5, and repeating cycles over 2
    // seconds make 20.
    const Case cases[] = {
        {"one a frame", 10, 100, 5, true, 1000, 5, 5},
        {"fractions carry over", 25, 100, 5, true, 1000, 4, 10},
        {"old ones die", 10, 0.35f, 5, true, 1000, 20, 4},
        {"capped", 10, 100, 5, true, 3, 10, 3},
        {"one cycle only", 10, 100, 0.5f, false, 1000, 20, 5},
        {"cycles repeat", 10, 100, 0.5f, true, 1000, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* fresh = SceneObject::create("P")->addComponent<ParticleSystem>();
        fresh->setRateOverTime(c.rate);
        fresh->setStartLifetime(c.lifetime);
        fresh->setDuration(c.duration);
        fresh->setLooping(c.looping);
        fresh->setMaxParticles(c.maxParticles);
        step(c.frames);
        EXPECT_EQ(fresh->particleCount(), c.expected);
        // Holds for the one-cycle case too: its emission ended after 0.5 seconds, but its
        // particles live for 100 and keep the system playing.
        EXPECT_TRUE(fresh->isPlaying());
        Object::destroyImmediate(&fresh->sceneObject());
    }
}

TEST_F(Particles, ParticlesAgeAndDieAtTheirLifetime) {
    // Lies between two steps, so rounding can't decide the result: at 0.4 the particles are alive,
    // at 0.5 they are gone.
    system->setStartLifetime(0.45f);
    system->emit(3);
    ASSERT_EQ(system->particleCount(), 3u);
    step(2);
    for (const Particle& particle : system->particles()) EXPECT_NEAR(particle.age, 0.2f, 1e-5f);
    step(2);
    EXPECT_EQ(system->particleCount(), 3u);
    step();
    EXPECT_EQ(system->particleCount(), 0u);
}

TEST_F(Particles, BurstsFireAtTheirTimeInEveryCycle) {
    system->setDuration(0.5f);
    system->setBursts({{0, 5}, {0.25f, 3}});
    step();
    EXPECT_EQ(system->particleCount(), 5u);
    step();
    // The second step covers 0.1 to 0.2, where no burst is due.
    EXPECT_EQ(system->particleCount(), 5u);
    step();  // covers 0.2 to 0.3
    EXPECT_EQ(system->particleCount(), 8u);
    step(4);  // into the second cycle
    // Time is now 0.7. The second cycle began at 0.5 and fired its burst of 5; its burst of 3 is
    // due at 0.75, so 8 + 5 = 13.
    EXPECT_EQ(system->particleCount(), 13u);
}

TEST_F(Particles, AOneShotSystemStopsPlayingWhenItsLastParticleDies) {
    system->setLooping(false);
    system->setDuration(0.3f);
    system->setRateOverTime(10);
    system->setStartLifetime(0.25f);
    step(3);
    // Emission is over at 0.3, but a system that doesn't loop counts as playing while particles
    // remain.
    EXPECT_TRUE(system->isPlaying());
    EXPECT_GT(system->particleCount(), 0u);
    // Reaches 0.8. A particle born as late as 0.3 dies by 0.55.
    step(5);
    EXPECT_EQ(system->particleCount(), 0u);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(Particles, StopClearAndEmitAreObeyedAndPlayOnAwakeCanBeTurnedOff) {
    system->setRateOverTime(10);
    step(3);
    system->stop();
    step(3);
    // An explicit stop ends playing at once, even with three particles alive, and they are kept
    // until clear(). emit() works on a stopped system as well.
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 3u);
    system->clear();
    EXPECT_EQ(system->particleCount(), 0u);
    system->emit(4);
    EXPECT_EQ(system->particleCount(), 4u);

    auto* quiet = SceneObject::create("Quiet")->addComponent<ParticleSystem>();
    // Comes after the component is added but before the first step, which is early enough to keep
    // the system from starting.
    quiet->setPlayOnAwake(false);
    step(5);
    EXPECT_FALSE(quiet->isPlaying());
    EXPECT_EQ(quiet->particleCount(), 0u);
    quiet->play();
    step(5);
    EXPECT_TRUE(quiet->isPlaying());
    EXPECT_EQ(quiet->particleCount(), 5u);
}

TEST_F(Particles, ShapesPlaceAndAimNewParticles) {
    system->transform().setLocalPosition({3, 1, 0});
    system->setStartSpeed(2);
    system->setShape({ParticleShapeType::Circle, 2, 0});
    system->emit(50);
    // No step has run since emit(), so positions and velocities are those at birth.
    for (const Particle& p : system->particles()) {
        const Vec2 offset = p.position - Vec2{3, 1};
        EXPECT_LE(offset.length(), 2.0001f);
        EXPECT_NEAR(p.velocity.length(), 2, 1e-4f);
        // Away from the centre: velocity and offset point the same way.
        EXPECT_GE(offset.x * p.velocity.x + offset.y * p.velocity.y, -1e-4f);
    }
    // The circle's particles would otherwise still be alive and be measured against the cone.
    system->clear();
    system->transform().setLocalRotation(180);  // the cone opens downwards
    system->setShape({ParticleShapeType::Cone, 0, 30});
    system->emit(50);
    for (const Particle& p : system->particles()) {
        EXPECT_NEAR(p.position.x, 3, 1e-4f);
        // Velocity has length 2, so -y / 2 is the cosine of the angle to straight down. A radius
        // of 0 puts the births at x 3.
        const float degreesFromDown = std::acos(-p.velocity.y / 2) * 180 / 3.14159265f;
        EXPECT_LE(degreesFromDown, 30.01f);
    }
}

TEST_F(Particles, GravityPullsAndStartColoursBlendBetweenTwo) {
    system->setStartSpeed(0);
    system->setGravityModifier(2);
    system->setStartColor(ParticleStartColor::between(Color{1, 0, 0, 1}, Color{0, 0, 1, 1}));
    system->emit(20);
    step();
    bool someDiffer = false;
    for (const Particle& p : system->particles()) {
        // With no start speed, one step of 0.1 at modifier 2 leaves only the pull of gravity.
        EXPECT_NEAR(p.velocity.y, -2 * ParticleSystem::kGravity * kStep, 1e-4f);
        // Blending red to blue by t gives red 1 - t and blue t. A sum of 1 shows that both
        // channels use the same t, and someDiffer that t varies between particles.
        EXPECT_NEAR(p.color.r + p.color.b, 1, 1e-5f);
        someDiffer = someDiffer || std::fabs(p.color.r - system->particles()[0].color.r) > 1e-3f;
    }
    EXPECT_TRUE(someDiffer);
}

// Runs a complete engine of its own for one step, in which the burst at time 0 fires, and copies
// the positions out before that engine is destroyed.
std::vector<Vec2> startPositionsWithSeed(std::uint64_t seed) {
    TestEngineOptions options;
    options.seed = seed;
    TestEngine run(options);
    auto* sparks = SceneObject::create("Sparks")->addComponent<ParticleSystem>();
    sparks->setShape({ParticleShapeType::Circle, 1, 0});
    sparks->setBursts({{0, 8}});
    run.step();
    std::vector<Vec2> positions;
    for (const Particle& p : sparks->particles()) positions.push_back(p.position);
    return positions;
}

// Doesn't use the fixture, whose own engine would be alive beside the seeded ones.
TEST(ParticleSeeds, TheSameSeedReplaysTheSameParticles) {
    const std::vector<Vec2> first = startPositionsWithSeed(7);
    EXPECT_EQ(first.size(), 8u);
    EXPECT_EQ(startPositionsWithSeed(7), first);
    EXPECT_NE(startPositionsWithSeed(8), first);
}

TEST_F(Particles, DrawnAsTintedQuadsThatFade) {
    addCamera();
    SceneObject::create("Light")->addComponent<Light2D>()->setColor(Color{0.5f, 1, 1, 1});
    system->setStartSpeed(0);
    system->setStartSize(0.5f);
    // Radius 0 and speed 0 keep the particle at the world origin, pixel (270, 480).
    system->setShape({ParticleShapeType::Circle, 0, 0});
    system->setStartLifetime(0.4f);
    system->setFadeOut(true);
    system->emit(1);
    step(2);  // drawn at age 0.2 of 0.4
    const DrawList& list = test.engine().renderer().lastFrame();
    ASSERT_EQ(list.vertices().size(), 4u);
    // Size 0.5 is 50 pixels, so the quad reaches 25 each way: left edge 270 - 25, top edge 480 +
    // 25. Red is halved by the light and alpha by the fade, which is half done.
    EXPECT_NEAR(list.vertices()[0].position.x, 245, 1e-3f);
    EXPECT_NEAR(list.vertices()[2].position.y, 505, 1e-3f);
    EXPECT_NEAR(list.vertices()[0].color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(list.vertices()[0].color.a, 0.5f, 1e-4f);
    EXPECT_EQ(list.batches()[0].texture, nullptr);
    const Rect bounds = system->bounds();
    EXPECT_NEAR(bounds.width, 0.5f, 1e-5f);
}

TEST_F(Particles, SceneFilesAuthorEveryField) {
    test.writeAsset("scenes/Fx.scene.json", R"({"objects": [ { "name": "Fx", "components": [
      { "type": "ParticleSystem", "duration": 2, "looping": false, "playOnAwake": false, "startLifetime": 0.5,
        "startSpeed": 3, "startSize": 0.2, "gravityModifier": 1, "rateOverTime": 4, "fadeOut": true,
        "maxParticles": 9, "bursts": [ { "time": 0.5, "count": 2 } ],
        "shape": { "type": "circle", "radius": 0.3 },
        "startColor": { "min": "#FF0000", "max": "#0000FF", "randomBetweenTwo": true },
        "sortingLayer": "Default", "sortingOrder": 2 } ] } ]})");
    test.engine().scenes().loadScene("Fx");
    test.step();
    SceneObject* fx = SceneObject::find("Fx");
    ASSERT_NE(fx, nullptr);
    auto* p = fx->getComponent<ParticleSystem>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->duration(), 2);
    EXPECT_FALSE(p->looping());
    // Checked after a step, so a system that ignored playOnAwake in the file would have had its
    // chance to start.
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->maxParticles(), 9);
    ASSERT_EQ(p->bursts().size(), 1u);
    EXPECT_EQ(p->bursts()[0].count, 2);
    EXPECT_EQ(p->shape().type, ParticleShapeType::Circle);
    EXPECT_TRUE(p->startColor().randomBetweenTwo);
    EXPECT_EQ(p->sortingOrder(), 2);
}

}  // namespace
