// Cost of a frame of a tile map: a 256 x 256 map against a 32 x 32 one, both
// filled, seen by the same camera (7 units half-height, the overworld's).
// Only the cells in view are visited, so both frames should cost the same:
// the ratio of the two times is the figure to read. A third run draws the
// 32 x 32 map from a camera that sees all of it, for scale.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/graphics/Texture2D.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapRenderer.h"

using namespace engine;

namespace {

EngineConfig benchConfig() {
    Log::setConsoleEnabled(false);
    EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "tunefall-bench-tilemap";
    return config;
}

// A map of `side` x `side` cells cycling through four tiles of one tileset.
std::shared_ptr<TiledMap> filledMap(int side, const std::shared_ptr<Texture2D>& texture) {
    auto map = std::make_shared<TiledMap>();
    map->width = map->height = side;
    map->tileWidth = map->tileHeight = 16;
    TiledTileset tileset;
    tileset.texture = texture;
    tileset.columns = 4;
    tileset.tileCount = 4;
    map->tilesets.push_back(tileset);
    for (int i = 0; i < 4; ++i) {
        TileFrame frame;
        frame.gid = std::uint32_t(i + 1);
        frame.texture = texture.get();
        frame.uv = {float(i) / 4, 0, 0.25f, 1};
        frame.corners = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        map->frames.push_back(frame);
    }
    TiledLayer layer;
    layer.name = "Ground";
    layer.cells.resize(std::size_t(side) * std::size_t(side));
    for (std::size_t i = 0; i < layer.cells.size(); ++i) layer.cells[i] = std::uint32_t(1 + i % 4);
    map->layers.push_back(layer);
    return map;
}

void drawMap(benchmark::State& state, int side, float cameraHalfHeight) {
    Engine engine(benchConfig());
    auto texture = std::make_shared<Texture2D>(64, 16);
    SceneObject* cameraObject = SceneObject::create("Camera");
    cameraObject->transform().setPosition({float(side) / 2, float(side) / 2, -10});
    cameraObject->addComponent<Camera>()->setOrthographicSize(cameraHalfHeight);
    SceneObject* ground = SceneObject::create("Ground");
    ground->addComponent<Tilemap>()->setMap(filledMap(side, texture), "Ground");
    ground->addComponent<TilemapRenderer>();
    for (auto _ : state) {
        engine.renderer().renderFrame(engine.scenes());
        benchmark::DoNotOptimize(engine.renderer().lastFrame().vertices().data());
    }
    state.counters["cells drawn"] = static_cast<double>(engine.renderer().lastFrame().vertices().size() / 4);
    state.counters["map cells"] = side * side;
}

void BM_TilemapFrame32x32(benchmark::State& state) { drawMap(state, 32, 7); }
BENCHMARK(BM_TilemapFrame32x32)->Unit(benchmark::kMicrosecond);

void BM_TilemapFrame256x256(benchmark::State& state) { drawMap(state, 256, 7); }
BENCHMARK(BM_TilemapFrame256x256)->Unit(benchmark::kMicrosecond);

void BM_TilemapFrame32x32AllInView(benchmark::State& state) { drawMap(state, 32, 16); }
BENCHMARK(BM_TilemapFrame32x32AllInView)->Unit(benchmark::kMicrosecond);

}  // namespace
