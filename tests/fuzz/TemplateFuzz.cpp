// Templates read from any text, then used as the game uses them: instantiated
// into the running engine, the live copy cloned again, a frame stepped, and
// everything destroyed.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/ObjectTreeReader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "support/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& running = tunefall::fuzz::fuzzEngine();
    auto document = engine::parseJson(tunefall::fuzz::asText(data, size), "Fuzz.template.json");
    if (!document) return 0;
    auto tree = engine::ObjectTreeReader::readTemplate(document.value(), "Fuzz.template.json");
    if (!tree) return 0;
    const engine::Template source("Fuzz", std::move(tree.value()));
    if (engine::SceneObject* copy = engine::instantiate(source)) engine::instantiate(*copy);
    running.step(1.0 / 60);
    running.scenes().unloadAll();
    return 0;
}
