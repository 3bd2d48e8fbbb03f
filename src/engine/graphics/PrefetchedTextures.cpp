/*
 * Forwards each call to one store shared by the whole process, and turns a take that finds nothing
 * into a null pointer.
 */
#include "engine/graphics/PrefetchedTextures.h"

#include "engine/resources/HandOverStore.h"

namespace engine::prefetchedTextures {
namespace {

HandOverStore<std::shared_ptr<const Texture2D>>& store() {
    // Built on first use, so it does not depend on the order in which other statics are
    // initialised.
    static HandOverStore<std::shared_ptr<const Texture2D>> instance;
    return instance;
}

}  // namespace

void put(const std::filesystem::path& file, std::shared_ptr<const Texture2D> texture) {
    store().put(file, std::move(texture));
}

std::shared_ptr<const Texture2D> take(const std::filesystem::path& file) { return store().take(file).value_or(nullptr); }

bool waiting(const std::filesystem::path& file) { return store().waiting(file); }

void clear() { store().clear(); }

}  // namespace engine::prefetchedTextures
