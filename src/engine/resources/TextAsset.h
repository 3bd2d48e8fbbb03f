#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/resources/Resources.h"

namespace engine {

// A packaged text (".txt", ".json" or ".bytes" file), read whole.
struct TextAsset {
    std::string name;
    std::string text;
};

template <>
struct AssetTraits<TextAsset> {
    static std::span<const std::string_view> extensions();
    static std::shared_ptr<const TextAsset> load(const std::filesystem::path& file, std::string_view name);
};

}  // namespace engine
