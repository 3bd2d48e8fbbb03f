// Scenes read from any text, and when they read cleanly, brought to life: the
// objects are placed in the running engine (every component's creation hooks
// run on the fields the text gave them), a few frames pass, and the scene is
// unloaded again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/object/SceneObject.h"
#include "engine/object/SceneObjectFactory.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/ObjectTreeReader.h"
#include "engine/scene/SceneManager.h"
#include "support/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& running = tunefall::fuzz::fuzzEngine();
    auto document = engine::parseJson(tunefall::fuzz::asText(data, size), "Fuzz.scene.json");
    if (!document) return 0;
    auto roots = engine::ObjectTreeReader::readScene(document.value(), "Fuzz.scene.json");
    if (!roots) return 0;
    for (auto& root : roots.value()) {
        engine::SceneObjectFactory::place(std::move(root), nullptr, running.scenes().activeScene());
    }
    for (int frame = 0; frame < 3; ++frame) running.step(1.0 / 60);
    running.scenes().unloadAll();
    return 0;
}
