/*
 * The untemplated half of asset loading: it resolves names to files under the assets folder and
 * reaches the cache owned by the running Engine. Except for the name check, these calls go through
 * Engine::require or only log.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Engine.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"

namespace engine {

std::filesystem::path Resources::root() { return Engine::require().config().assetsDir; }

bool Resources::isSafeName(std::string_view name) { return Files::within({}, name).ok(); }

std::optional<std::filesystem::path> Resources::locate(std::string_view name,
                                                       std::span<const std::string_view> extensions) {
    Result<std::filesystem::path> base = Files::within(root(), name);
    if (!base) {
        Log::warning("Resource name rejected :: " + std::string(name));
        return std::nullopt;
    }
    for (std::string_view extension : extensions) {
        // Each try starts from a fresh copy because += appends in place, without a separator:
        // "SongData" with ".asset.json" gives "SongData.asset.json".
        std::filesystem::path file = base.value();
        file += std::string(extension);
        // With an error code the check does not throw on file system errors; such a file counts as
        // absent and the next extension is tried.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

void Resources::warnMissing(std::string_view name) { Log::warning("Resource not found :: " + std::string(name)); }

// The pointer is untyped, so the type in the key is what makes the caller's cast back valid.
std::shared_ptr<const void> Resources::cached(std::type_index type, std::string_view name) {
    return Engine::require().resourceCache().find(type, name);
}

void Resources::store(std::type_index type, std::string_view name, std::shared_ptr<const void> asset) {
    Engine::require().resourceCache().insert(type, name, std::move(asset));
}

}  // namespace engine
