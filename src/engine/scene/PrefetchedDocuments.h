#pragma once
// Asset documents (templates, animator controllers and clips, sprite files,
// data assets) parsed ahead on an asynchronous scene load's worker, waiting
// for the main thread's load of their file: the frame that builds a scene
// or its stage then parses none of them itself. Kept and dropped with the
// prefetched textures (PrefetchedTextures.h).
#include <filesystem>

#include "engine/object/Schema.h"
#include "engine/util/Result.h"

namespace engine {
namespace prefetchedDocuments {

void put(const std::filesystem::path& file, Json document);
bool waiting(const std::filesystem::path& file);
void clear();

}  // namespace prefetchedDocuments

// The document of an asset file: the one parsed ahead for it (handed over
// once), else the file read now (readJsonFile, with its errors).
Result<Json> readAssetDocument(const std::filesystem::path& file);

}  // namespace engine
