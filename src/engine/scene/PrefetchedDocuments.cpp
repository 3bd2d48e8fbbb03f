/*
 * Hands documents parsed ahead to the first reader of their file through one store keyed by path,
 * with readJsonFile as the fallback.
 */
#include "engine/scene/PrefetchedDocuments.h"

#include "engine/resources/HandOverStore.h"
#include "engine/scene/JsonFile.h"

namespace engine {
namespace prefetchedDocuments {
namespace {

// A function-local static is built once even if a worker and the main thread arrive together.
HandOverStore<Json>& store() {
    static HandOverStore<Json> instance;
    return instance;
}

}  // namespace

void put(const std::filesystem::path& file, Json document) { store().put(file, std::move(document)); }

bool waiting(const std::filesystem::path& file) { return store().waiting(file); }

void clear() { store().clear(); }

}  // namespace prefetchedDocuments

Result<Json> readAssetDocument(const std::filesystem::path& file) {
    if (std::optional<Json> document = prefetchedDocuments::store().take(file)) return std::move(*document);
    return readJsonFile(file);
}

}  // namespace engine
