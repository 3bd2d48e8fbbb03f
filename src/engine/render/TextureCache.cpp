#include "engine/render/TextureCache.h"

#include "engine/graphics/Texture2D.h"

namespace engine {

SDL_Texture* TextureCache::find(const Texture2D& texture) {
    Entry& entry = entries_[&texture];
    entry.lastUsedFrame = frame_;
    if (entry.revision == texture.revision()) return entry.device;
    if (entry.device) device_.release(entry.device);
    entry.device = nullptr;
    entry.revision = texture.revision();
    if (texture.width() > 0 && texture.height() > 0) {
        entry.device = device_.upload(texture);
        ++uploads_;
    }
    return entry.device;
}

void TextureCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsedFrame >= kKeepUnusedFrames) {
            if (it->second.device) device_.release(it->second.device);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

void TextureCache::clear() {
    for (auto& [texture, entry] : entries_) {
        if (entry.device) device_.release(entry.device);
    }
    entries_.clear();
}

}  // namespace engine
