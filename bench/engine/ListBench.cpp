// Cost of one frame of scrolling a recycling list: moving the content and
// swapping the rows that enter and leave the viewport. A list of 100 rows and
// one of 10,000 should cost the same per frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {

struct Rows : RecyclingListDataSource {
    int count = 0;
    const RecyclingListCell* prototype = nullptr;
    int numberOfCells(RecyclingListView&) override { return count; }
    float cellViewSize(RecyclingListView&, int row) override { return row % 3 == 0 ? 120.0f : 90.0f; }
    RecyclingListCell* cellView(RecyclingListView& list, int, int) override { return list.getCellView(*prototype); }
};

EngineConfig benchConfig() {
    Log::setConsoleEnabled(false);
    EngineConfig config;
    config.headless = true;
    config.dataDir = std::filesystem::temp_directory_path() / "tunefall-bench-list";
    return config;
}

void BM_RecyclingListScrollFrame(benchmark::State& state) {
    Engine engine(benchConfig());
    Screen::setSize(1080, 1920);
    SceneObject* canvas = SceneObject::createUI("Canvas");
    canvas->addComponent<Canvas>();
    SceneObject* viewport = SceneObject::createUI("Viewport", canvas);
    viewport->rectTransform()->setSizeDelta({1080, 1600});
    SceneObject* content = SceneObject::createUI("Content", viewport);
    auto* scroll = viewport->addComponent<ScrollRect>();
    scroll->setContent(content->rectTransform());
    scroll->setHorizontal(false);
    SceneObject* prototype = SceneObject::createUI("Row", canvas);
    Rows rows;
    rows.count = static_cast<int>(state.range(0));
    rows.prototype = prototype->addComponent<RecyclingListCell>();
    prototype->setActive(false);
    auto* list = viewport->addComponent<RecyclingListView>();
    list->setDataSource(&rows);
    list->reloadData();

    // Scrolls down and back over at most the first hundred rows, so both lists do the same work.
    const float span = std::min(list->scrollSize(), 100 * 100.0f);
    float position = 0, step = 37;
    for (auto _ : state) {
        position += step;
        if (position > span || position < 0) {
            step = -step;
            position += 2 * step;
        }
        list->setScrollPosition(position);
        benchmark::DoNotOptimize(list->startDataIndex());
    }
}
BENCHMARK(BM_RecyclingListScrollFrame)->Arg(100)->Arg(10000);

}  // namespace
