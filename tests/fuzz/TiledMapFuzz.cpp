// Tiled maps read from any text, as if saved beside the world's maps; when
// one reads cleanly, each of its layers is placed in the running engine with
// its renderer and collider, drawn for a frame and merged into wall boxes,
// which must lie inside the layer. A camera over the middle of the map and
// one seeing all of it make the renderer visit cells near and far.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/object/ReadContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/tilemap/TiledReader.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapCollider2D.h"
#include "engine/tilemap/TilemapRenderer.h"
#include "support/FuzzEngine.h"

namespace {

void placeLayers(const std::shared_ptr<const engine::TiledMap>& map) {
    for (const engine::TiledLayer& layer : map->layers) {
        engine::SceneObject* object = engine::SceneObject::create(layer.name);
        auto* tilemap = object->addComponent<engine::Tilemap>();
        tilemap->setMap(map, layer.name);
        object->addComponent<engine::TilemapRenderer>();
        object->addComponent<engine::TilemapCollider2D>();
        tilemap->compressBounds();
        for (const engine::Rect& box : engine::solidRectangles(*tilemap)) {
            if (box.x < 0 || box.y < 0 || box.xMax() > tilemap->width() || box.yMax() > tilemap->height()) {
                __builtin_trap();
            }
        }
    }
}

void look(const engine::TiledMap& map, float size) {
    engine::SceneObject* object = engine::SceneObject::create("Camera");
    object->transform().setLocalPosition({map.width / 2.0f, map.height / 2.0f, -10});
    object->addComponent<engine::Camera>()->setOrthographicSize(size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& running = tunefall::fuzz::fuzzEngine();
    auto document = engine::parseJson(tunefall::fuzz::asText(data, size), "fuzz.tmj");
    if (!document) return 0;
    engine::ReadContext context("fuzz.tmj");
    std::shared_ptr<const engine::TiledMap> map = engine::readTiledMap(document.value(), "maps/world/fuzz", context);
    if (!map) return 0;
    placeLayers(map);
    look(*map, 4.8f);
    running.renderer().renderFrame(running.scenes());
    look(*map, static_cast<float>(std::max(map->width, map->height)));
    running.renderer().renderFrame(running.scenes());
    running.step(1.0 / 60);
    running.scenes().unloadAll();
    return 0;
}
