// What interface text costs a frame: 200 labels whose text changes every
// frame (scores, timers), laid out again and drawn; and 200 labels that do
// not change, which should cost only the drawing of cached quads.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kLabels = 200;

EngineConfig benchConfig() {
    Log::setConsoleEnabled(false);
    EngineConfig config;
    config.assetsDir = TUNEFALL_ASSETS_DIR;
    config.dataDir = std::filesystem::temp_directory_path() / "tunefall-bench-text";
    return config;
}

// The returned pointers are plain observers of components attached under the canvas object, so an
// Engine must be constructed first and the vector used only while that Engine is in scope, as both
// benchmarks do. No Canvas component is added here: drawAll calls populate on each label itself.
std::vector<Text*> makeLabels(const std::string& initial) {
    std::vector<Text*> labels;
    SceneObject* canvas = SceneObject::createUI("Canvas");
    for (int i = 0; i < kLabels; ++i) {
        SceneObject* object = SceneObject::createUI("Label", canvas);
        object->rectTransform()->setSizeDelta({240, 40});
        Text* text = object->addComponent<Text>();
        text->setText(initial);
        labels.push_back(text);
    }
    return labels;
}

void drawAll(const std::vector<Text*>& labels, DrawList& list) {
    // The same list is passed in on every iteration. Without the clear, each frame would append
    // another 200 labels' geometry to the last, and later iterations would measure a growing
    // buffer.
    list.clear();
    for (const Text* label : labels) label->populate(list, Affine2D{}, 1);
    benchmark::DoNotOptimize(list.vertices().data());
}

void BM_TextScoresChangingEveryFrame(benchmark::State& state) {
    Engine engine(benchConfig());
    const std::vector<Text*> labels = makeLabels("Điểm: 0");
    DrawList list;
    int score = 0;
    for (auto _ : state) {
        ++score;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // Every label gets a string that differs from its own previous one: label 5 reads 42
            // when score is 1 and 79 when it is 2. Building these 200 strings happens inside the
            // timed loop, so it is part of the reported time.
            labels[i]->setText("Điểm: " + std::to_string(score * 37 + static_cast<int>(i)));
        }
        drawAll(labels, list);
    }
    state.counters["labels"] = kLabels;
}
BENCHMARK(BM_TextScoresChangingEveryFrame)->Unit(benchmark::kMicrosecond);

void BM_TextStaticLabels(benchmark::State& state) {
    Engine engine(benchConfig());
    // The text is set once, before timing starts, so the loop contains nothing but drawAll.
    const std::vector<Text*> labels = makeLabels("Tiếp tục chơi - Điểm cao: 12.345");
    DrawList list;
    for (auto _ : state) drawAll(labels, list);
    state.counters["labels"] = kLabels;
}
BENCHMARK(BM_TextStaticLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
