/*
 * Names the file extensions that count as text and loads one such file whole into a shared,
 * read-only asset.
 */
#include "engine/resources/TextAsset.h"

#include "engine/files/Files.h"
#include "engine/log/Log.h"

namespace engine {

std::span<const std::string_view> AssetTraits<TextAsset>::extensions() {
    static constexpr std::array<std::string_view, 3> kExtensions{".txt", ".json", ".bytes"};
    return kExtensions;
}

std::shared_ptr<const TextAsset> AssetTraits<TextAsset>::load(const std::filesystem::path& file,
                                                              std::string_view name) {
    Result<std::string> text = Files::readText(file);
    // A failed read is logged and gives null, so the caller has to test the pointer.
    if (!text) {
        Log::error("Cannot read asset :: " + text.error());
        return nullptr;
    }
    return std::make_shared<TextAsset>(TextAsset{std::string(name), std::move(text.value())});
}

}  // namespace engine
