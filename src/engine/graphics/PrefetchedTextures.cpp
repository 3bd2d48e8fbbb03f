#include "engine/graphics/PrefetchedTextures.h"

#include <map>
#include <mutex>

namespace engine::prefetchedTextures {
namespace {

struct Store {
    std::mutex mutex;
    std::map<std::filesystem::path, std::shared_ptr<const Texture2D>> textures;
};

Store& store() {
    static Store instance;
    return instance;
}

}  // namespace

void put(const std::filesystem::path& file, std::shared_ptr<const Texture2D> texture) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.textures[file] = std::move(texture);
}

std::shared_ptr<const Texture2D> take(const std::filesystem::path& file) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    auto found = s.textures.find(file);
    if (found == s.textures.end()) return nullptr;
    std::shared_ptr<const Texture2D> texture = std::move(found->second);
    s.textures.erase(found);
    return texture;
}

bool waiting(const std::filesystem::path& file) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    return s.textures.contains(file);
}

void clear() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.textures.clear();
}

}  // namespace engine::prefetchedTextures
