#pragma once
// The images a scene file names, found and decoded on the worker that reads
// the file, so that the frame which builds the scene finds them cached
// instead of decoding them itself (decodes are most of a scene's cost).
//
// A text of the scene names an image when an image, a sprite sidecar or a
// sprite sheet of that name exists (the sprite files' "image" is followed);
// a text naming a template is followed into the template file. Each name is
// looked at once, and at most kMaxPrefetchedTemplates templates are read.
//
// Runs off the main thread, so it touches only files, JSON and the image
// decoder, never the engine. It reports nothing: whatever it cannot read is
// left to the main thread's own load, which says why.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Schema.h"

namespace engine {

class Texture2D;

struct PrefetchedImage {
    std::string name;            // as Resources::load<Texture2D> is asked for it
    std::filesystem::path file;  // as the texture loader finds it
    std::shared_ptr<const Texture2D> texture;
};

constexpr int kMaxPrefetchedTemplates = 256;

std::vector<PrefetchedImage> prefetchImages(const Json& scene, const std::filesystem::path& assetsRoot);

}  // namespace engine
