// Cost of drawing a frame of 500 world sprites (and of a play screen: the
// same sprites under 200 interface labels, a score among them changing every
// frame): building the draw list (headless) and submitting it with the
// software renderer on SDL's dummy video driver (offscreen).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/graphics/Sprite.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kSprites = 500;

EngineConfig benchConfig(bool offscreen) {
    Log::setConsoleEnabled(false);
    EngineConfig config;
    config.offscreen = offscreen;
    config.dataDir = std::filesystem::temp_directory_path() / "tunefall-bench-render";
    config.randomSeed = 1;
    config.assetsDir = TUNEFALL_ASSETS_DIR;
    return config;
}

// A camera and 500 32x32 sprites of one texture in a grid across its view,
// every fourth one turned, in three sorting orders.
void buildSpriteField() {
    SceneObject* cameraObject = SceneObject::create("Camera");
    cameraObject->transform().setLocalPosition({0, 0, -10});
    cameraObject->addComponent<Camera>();
    auto texture = std::make_shared<Texture2D>(32, 32);
    texture->fill(Color{1, 0.5f, 0.25f, 1});
    auto sprite = Sprite::create(texture, Rect{0, 0, 32, 32});
    for (int i = 0; i < kSprites; ++i) {
        SceneObject* object = SceneObject::create("Sprite");
        object->transform().setLocalPosition({-2.5f + float(i % 20) * 0.25f, -4.5f + float(i / 20) * 0.36f, 0});
        if (i % 4 == 0) object->transform().setLocalRotation(30);
        auto* renderer = object->addComponent<SpriteRenderer>();
        renderer->setSprite(sprite);
        renderer->setSortingOrder(i % 3);
    }
}

constexpr int kLabels = 200;

// An overlay canvas of 200 labels in a grid; the first one is returned (the score).
Text* buildLabels() {
    SceneObject* canvasObject = SceneObject::createUI("Canvas");
    canvasObject->addComponent<Canvas>();
    Text* first = nullptr;
    for (int i = 0; i < kLabels; ++i) {
        SceneObject* label = SceneObject::createUI("Label", canvasObject);
        label->rectTransform()->setSizeDelta({120, 30});
        label->rectTransform()->setAnchoredPosition({-240 + float(i % 5) * 120, -400 + float(i / 5) * 20});
        auto* text = label->addComponent<Text>();
        text->setFontSize(18);
        text->setText("Điểm " + std::to_string(i * 37));
        if (!first) first = text;
    }
    return first;
}

void BM_DrawListOf500SpritesAnd200Labels(benchmark::State& state) {
    Engine engine(benchConfig(false));
    buildSpriteField();
    Text* score = buildLabels();
    int points = 0;
    for (auto _ : state) {
        points += 37;
        score->setText(std::to_string(points));
        engine.renderer().renderFrame(engine.scenes());
        benchmark::DoNotOptimize(engine.renderer().lastFrame().vertices().data());
    }
    state.counters["vertices"] = static_cast<double>(engine.renderer().lastFrame().vertices().size());
    state.counters["batches"] = static_cast<double>(engine.renderer().lastFrame().batches().size());
}
BENCHMARK(BM_DrawListOf500SpritesAnd200Labels)->Unit(benchmark::kMicrosecond);

void BM_DrawListOf500Sprites(benchmark::State& state) {
    Engine engine(benchConfig(false));
    buildSpriteField();
    for (auto _ : state) {
        engine.renderer().renderFrame(engine.scenes());
        benchmark::DoNotOptimize(engine.renderer().lastFrame().vertices().data());
    }
    state.counters["vertices"] = static_cast<double>(engine.renderer().lastFrame().vertices().size());
}
BENCHMARK(BM_DrawListOf500Sprites)->Unit(benchmark::kMicrosecond);

void softwareFrames(benchmark::State& state, bool withLabels) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Engine engine(benchConfig(true));
    if (!engine.window()) {
        state.SkipWithError("no offscreen window");
        return;
    }
    buildSpriteField();
    if (withLabels) buildLabels();
    for (auto _ : state) engine.renderer().renderFrame(engine.scenes());
}

void BM_SoftwareFrameOf500Sprites(benchmark::State& state) { softwareFrames(state, false); }
BENCHMARK(BM_SoftwareFrameOf500Sprites)->Unit(benchmark::kMicrosecond);

void BM_SoftwareFrameOf500SpritesAnd200Labels(benchmark::State& state) { softwareFrames(state, true); }
BENCHMARK(BM_SoftwareFrameOf500SpritesAnd200Labels)->Unit(benchmark::kMicrosecond);

}  // namespace
