// Cost of a frame of animators: each shows sprite frames and drives two
// curves (position and colour), the size of a busy stage of singers.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Texture2D.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Switches console logging off as a side effect, before the caller constructs its Engine, so that
// printing does not enter the timings.
EngineConfig benchConfig() {
    Log::setConsoleEnabled(false);
    EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "tunefall-bench-animator";
    return config;
}

// Builds a three-key curve that leaves `from`, reaches `to` at 0.5 and is back at `from` at 1.
// Equal ends let a looping clip of length 1 wrap without a jump.
AnimationCurve curveOf(const char* property, float from, float to) {
    AnimationCurve curve;
    curve.property = property;
    curve.target = AnimatedProperty::parse(property).value();
    curve.keys = {{0, from}, {0.5f, to}, {1, from}};
    return curve;
}

// Cuts eight 8x8 sprites side by side from the texture, which must be at least 64 wide. Frame 3,
// for example, has key time 0.375 and starts at x = 24.
std::shared_ptr<const AnimationClip> danceClip(const std::shared_ptr<const Texture2D>& texture, float shift) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "dance";
    clip->length = 1;
    clip->loop = true;
    SpriteTrack track;
    for (int frame = 0; frame < 8; ++frame) {
        track.keys.push_back({frame / 8.0f, Sprite::create(texture, Rect{frame * 8.0f, 0, 8, 8})});
    }
    clip->spriteFrames.push_back(std::move(track));
    clip->curves.push_back(curveOf("localPosition.y", shift, shift + 1));
    clip->curves.push_back(curveOf("color.a", 1, 0.5f));
    return clip;
}

std::shared_ptr<const AnimatorController> danceController() {
    auto texture = std::make_shared<Texture2D>(64, 8);
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    layer.defaultIndex = 0;
    for (const char* name : {"Left", "Right"}) {
        AnimatorState state;
        state.name = name;
        // The list is still empty for "Left", which gets shift 0, and holds one state for "Right",
        // which gets 2. Their heights run 0 to 1 and 2 to 3, so a blend has differing values to
        // mix.
        state.clip = danceClip(texture, layer.states.empty() ? 0 : 2);
        layer.states.push_back(std::move(state));
    }
    controller->layers.push_back(std::move(layer));
    return controller;
}

// Needs a live Engine, which both benchmarks construct first. One controller, with its clips and
// texture, is shared by all the singers, so the count adds animators but no animation data.
std::vector<Animator*> stage(int count) {
    const auto controller = danceController();
    std::vector<Animator*> animators;
    SceneObject* root = SceneObject::create("Stage");
    for (int i = 0; i < count; ++i) {
        SceneObject* singer = SceneObject::create("Singer", root);
        singer->addComponent<SpriteRenderer>();
        auto* animator = singer->addComponent<Animator>();
        animator->setController(controller);
        animators.push_back(animator);
    }
    return animators;
}

void BM_AnimatorsFrame(benchmark::State& state) {
    Engine engine(benchConfig());
    stage(static_cast<int>(state.range(0)));
    for (auto _ : state) engine.step(1.0 / 60);
    state.counters["animators"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_AnimatorsFrame)->Arg(500)->Unit(benchmark::kMicrosecond);

// The same stage while every animator blends between its two states.
void BM_AnimatorsBlending(benchmark::State& state) {
    Engine engine(benchConfig());
    const auto animators = stage(static_cast<int>(state.range(0)));
    bool right = false;
    for (auto _ : state) {
        state.PauseTiming();
        right = !right;
        // The layer starts in "Left" and the first pass fades to "Right"; after that the target
        // alternates. Each timed step therefore follows a fresh fade, whose own call is left out
        // of the timing.
        for (Animator* animator : animators) animator->crossFade(right ? "Right" : "Left", 10);
        state.ResumeTiming();
        engine.step(1.0 / 60);
    }
}
BENCHMARK(BM_AnimatorsBlending)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
