#pragma once
// Packaged assets, loaded by the names the game uses ("Level/x", "maps/x",
// "Audio/x", "SongData") and cached for the rest of the run, except pictures
// (textures, sprites, sheets), which a scene switch lets go of once nothing
// but the cache holds them. Each asset type says which file extensions it is
// stored under (AssetTraits). Names are relative to the assets folder and may
// not leave it.
#include <concepts>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

// Specialised per asset type:
//   static std::span<const std::string_view> extensions();
//   static std::shared_ptr<const T> load(const std::filesystem::path& file, std::string_view name);
// and, for names that are not a file name plus an extension ("ui/sheet#a"):
//   static std::optional<std::filesystem::path> locate(std::string_view name);
template <class T>
struct AssetTraits;

template <class T>
concept Asset = requires(const std::filesystem::path& file, std::string_view name) {
    { AssetTraits<T>::extensions() };
    { AssetTraits<T>::load(file, name) } -> std::convertible_to<std::shared_ptr<const T>>;
};

template <class T>
concept LocatedByTraits = requires(std::string_view name) {
    { AssetTraits<T>::locate(name) } -> std::same_as<std::optional<std::filesystem::path>>;
};

class Resources {
public:
    // The asset, or none (with a warning) when no file of that name exists or
    // it cannot be read.
    template <Asset T>
    static std::shared_ptr<const T> load(std::string_view name);
    template <Asset T>
    static bool exists(std::string_view name) {
        return fileOf<T>(name).has_value();
    }

    static std::filesystem::path root();
    // The first file "<root>/<name><extension>" that exists.
    static std::optional<std::filesystem::path> locate(std::string_view name,
                                                       std::span<const std::string_view> extensions);
    // Whether a name from data stays inside the assets (Files::within).
    static bool isSafeName(std::string_view name);

private:
    template <Asset T>
    static std::optional<std::filesystem::path> fileOf(std::string_view name) {
        if constexpr (LocatedByTraits<T>) {
            return AssetTraits<T>::locate(name);
        } else {
            return locate(name, AssetTraits<T>::extensions());
        }
    }
    static void warnMissing(std::string_view name);
    static std::shared_ptr<const void> cached(std::type_index type, std::string_view name);
    static void store(std::type_index type, std::string_view name, std::shared_ptr<const void> asset);
};

template <Asset T>
std::shared_ptr<const T> Resources::load(std::string_view name) {
    if (auto hit = cached(typeid(T), name)) return std::static_pointer_cast<const T>(hit);
    auto file = fileOf<T>(name);
    if (!file) {
        warnMissing(name);
        return nullptr;
    }
    std::shared_ptr<const T> asset = AssetTraits<T>::load(*file, name);
    if (asset) store(typeid(T), name, asset);
    return asset;
}

}  // namespace engine
