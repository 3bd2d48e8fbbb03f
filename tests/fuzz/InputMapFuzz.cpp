// The input map (settings/input.json) read from any text.
#include <cstddef>
#include <cstdint>

#include "engine/input/InputMap.h"
#include "engine/object/ReadContext.h"
#include "engine/scene/JsonFile.h"
#include "support/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tunefall::fuzz::silenceLog();
    auto document = engine::parseJson(tunefall::fuzz::asText(data, size), "input.json");
    // Text that is not valid JSON ends the run here, so the map reader only ever meets parsed
    // documents.
    if (!document) return 0;
    engine::ReadContext context("input.json");
    (void)engine::InputMap::read(document.value(), context);
    // The map that was read is dropped: only a crash counts as a failure.
    return 0;
}
