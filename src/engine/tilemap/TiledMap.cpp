/*
 * Loads a map in two stages, parsing the JSON and then reading it with a ReadContext that gathers
 * the errors, and finds layers of a loaded map by name.
 */
#include "engine/tilemap/TiledMap.h"

#include <array>

#include "engine/log/Log.h"
#include "engine/scene/JsonFile.h"
#include "engine/tilemap/TiledReader.h"

namespace engine {

// Scans in file order, so the first of several layers with one name wins; null when none matches.
const TiledLayer* TiledMap::layer(std::string_view name) const {
    for (const TiledLayer& candidate : layers) {
        if (candidate.name == name) return &candidate;
    }
    return nullptr;
}

std::span<const std::string_view> AssetTraits<TiledMap>::extensions() {
    static constexpr std::array<std::string_view, 1> kExtensions{".tmj"};
    return kExtensions;
}

std::shared_ptr<const TiledMap> AssetTraits<TiledMap>::load(const std::filesystem::path& file, std::string_view name) {
    Result<Json> document = readJsonFile(file);
    if (!document) {
        Log::error(document.error());
        return nullptr;
    }
    ReadContext context(file.filename().string());
    std::shared_ptr<TiledMap> map = readTiledMap(document.value(), name, context);
    // Logged before the null check, because the context holds the reasons for a refusal.
    for (const std::string& error : context.errors()) Log::error(error);
    if (!map) Log::error("Tile map not loaded :: " + std::string(name));
    return map;
}

}  // namespace engine
