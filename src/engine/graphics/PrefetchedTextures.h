#pragma once
// Textures decoded ahead on a worker (an asynchronous scene load's), waiting
// for the main thread's load of their file to claim them. Keyed by the file
// path the asset loader reads; safe to use from any thread. Whatever is not
// claimed is dropped when its scene has been built (clear), so an image is
// never held twice, and a later load reads the file afresh.
#include <filesystem>
#include <memory>

namespace engine {

class Texture2D;

namespace prefetchedTextures {

void put(const std::filesystem::path& file, std::shared_ptr<const Texture2D> texture);
// The texture waiting for file, handed over once; none when there is none.
std::shared_ptr<const Texture2D> take(const std::filesystem::path& file);
bool waiting(const std::filesystem::path& file);
void clear();

}  // namespace prefetchedTextures
}  // namespace engine
