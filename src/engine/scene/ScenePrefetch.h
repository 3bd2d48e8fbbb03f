#pragma once
// The images a scene file names, found and decoded on the worker that reads
// the file, so that the frame which builds the scene finds them cached
// instead of decoding them itself (decodes are most of a scene's cost); the
// asset files followed on the way are kept parsed for the same reason.
//
// A text of the scene names an image when an image, a sprite sidecar or a
// sprite sheet of that name exists (the sprite files' "image" is followed);
// a text naming a template, an animator controller, an animation clip or a
// data asset is followed into its file (so a singer's frames come with its
// animator).
// Each name is looked at once, and at most kMaxPrefetchedFiles such files
// are read.
//
// Runs off the main thread, so it touches only files, JSON and the image
// decoder, never the engine. It reports nothing: whatever it cannot read is
// left to the main thread's own load, which says why.
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Schema.h"

namespace engine {

class Texture2D;

struct PrefetchedImage {
    std::string name;            // as Resources::load<Texture2D> is asked for it
    std::filesystem::path file;  // as the texture loader finds it
    std::shared_ptr<const Texture2D> texture;
};

struct PrefetchedDocument {
    std::filesystem::path file;  // as the asset's loader finds it
    Json document;
};

struct PrefetchedAssets {
    std::vector<PrefetchedImage> images;
    std::vector<PrefetchedDocument> documents;
};

constexpr int kMaxPrefetchedFiles = 256;

// The images of scene and of the templates alsoNamed, and the asset files
// followed to them, found as above.
PrefetchedAssets prefetchAssets(const Json& scene, const std::filesystem::path& assetsRoot,
                                std::span<const std::string> alsoNamed = {});

// Templates a scene instantiates as it starts though its file does not name
// them (the game picks them: a stage for the song, say). An asynchronous
// load asks for them on the main thread when it is requested and prefetches
// their images with the scene's. Set for the engine's run (RunLocal.h);
// none by default.
using StartTemplates = std::function<std::vector<std::string>(std::string_view scene)>;
void setStartTemplates(StartTemplates names);
std::vector<std::string> startTemplatesOf(std::string_view scene);

}  // namespace engine
