#include "engine/resources/TextAsset.h"

#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace engine {

std::span<const std::string_view> AssetTraits<TextAsset>::extensions() {
    static constexpr std::array<std::string_view, 3> kExtensions{".txt", ".json", ".bytes"};
    return kExtensions;
}

std::shared_ptr<const TextAsset> AssetTraits<TextAsset>::load(const std::filesystem::path& file,
                                                              std::string_view name) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::error("Cannot read asset :: " + file.string());
        return nullptr;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return std::make_shared<TextAsset>(TextAsset{std::string(name), content.str()});
}

}  // namespace engine
