// Packaged images: AssetTraits<Texture2D>, declared in Texture2D.h.
#include <array>
#include <fstream>
#include <iterator>

#include "engine/graphics/PrefetchedTextures.h"
#include "engine/graphics/Texture2D.h"
#include "engine/log/Log.h"

namespace engine {

std::span<const std::string_view> AssetTraits<Texture2D>::extensions() {
    // Static, as the returned span only points at the array and is used after the call.
    static constexpr std::array<std::string_view, 2> kExtensions{".png", ".jpg"};
    return kExtensions;
}

std::shared_ptr<const Texture2D> AssetTraits<Texture2D>::load(const std::filesystem::path& file, std::string_view) {
    // A texture decoded ahead of time for this path saves both the read and the decode; otherwise
    // both happen here, on the calling thread.
    if (std::shared_ptr<const Texture2D> decoded = prefetchedTextures::take(file)) return decoded;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::error("Cannot read asset :: " + file.string());
        return nullptr;
    }
    const std::vector<std::uint8_t> encoded{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Uses the default budget for packaged images. A failure is logged and becomes a null asset.
    Result<std::shared_ptr<Texture2D>> texture = Texture2D::decode(encoded);
    if (!texture) {
        Log::error("Cannot decode image :: " + file.string() + ": " + texture.error());
        return nullptr;
    }
    return texture.value();
}

}  // namespace engine
