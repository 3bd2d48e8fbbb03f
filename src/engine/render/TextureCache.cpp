/*
 * Keeps device textures in step with CPU textures through one entry per address. A draw goes
 * through find, which completes the upload on the spot, while uploadAhead only queues work that
 * endFrame carries out in slices. Both paths share the entry's revision and copiedRows, so a draw
 * continues where the slices stopped. frame_ advances only in endFrame, and the ages of entries
 * are measured against it.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>

#include "engine/graphics/Texture2D.h"

namespace engine {

void TextureCache::recreate(Entry& entry, const Texture2D& texture) {
    release(entry);
    // Recorded before the device is asked, so a refused texture is not tried again until its
    // revision changes.
    entry.revision = texture.revision();
    entry.copiedRows = 0;
    entry.waitingToCreate = false;
    if (texture.width() > 0 && texture.height() > 0) {
        entry.device = device_.create(texture);
        ++uploads_;
    }
}

bool TextureCache::copyMore(Entry& entry, const Texture2D& texture, int rows) {
    const int count = std::min(rows, texture.height() - entry.copiedRows);
    if (count <= 0) return true;
    if (!device_.copyRows(entry.device, texture, entry.copiedRows, count)) {
        // The revision stays while the device texture goes, which marks the upload as refused
        // rather than outstanding.
        release(entry);
        return false;
    }
    entry.copiedRows += count;
    return true;
}

SDL_Texture* TextureCache::find(const Texture2D& texture) {
    Entry& entry = entries_[&texture];
    entry.lastUsedFrame = frame_;
    entry.drawn = true;
    // An entry queued ahead already carries the current revision, so the flag is what shows that
    // its device texture is still to be made.
    if (entry.revision != texture.revision() || entry.waitingToCreate) recreate(entry, texture);
    if (entry.device) copyMore(entry, texture, texture.height());
    return entry.device;
}

bool TextureCache::uploadAhead(const std::shared_ptr<const Texture2D>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return true;
    Entry& entry = entries_[texture.get()];
    if (entry.revision != texture->revision()) {
        release(entry);
        entry.revision = texture->revision();
        entry.copiedRows = 0;
        entry.waitingToCreate = true;
        entry.lastUsedFrame = frame_;
        entry.drawn = false;
        entry.heldAhead = texture;
        entry.aheadSince = frame_;
        ahead_.push_back(texture.get());
    }
    return !entry.waitingToCreate && (!entry.device || entry.copiedRows == texture->height());
}

// Making a device texture clears its pixels, so it costs about what copying
// them does; a step is taken while some of the frame's budget is left.
void TextureCache::copyAheadShare() {
    std::size_t budget = kAheadBytesPerFrame;
    std::erase_if(ahead_, [&](const Texture2D* key) {
        const auto found = entries_.find(key);
        // Queued addresses may outlive their entries, so the key is only looked up; pixels are
        // read through heldAhead, which keeps the texture alive.
        if (found == entries_.end() || !found->second.heldAhead) return true;
        Entry& entry = found->second;
        const Texture2D& texture = *entry.heldAhead;
        const std::size_t rowBytes = std::size_t(texture.width()) * Texture2D::kBytesPerPixel;
        if (entry.waitingToCreate && budget > 0) {
            recreate(entry, texture);
            // Creation is charged like a full copy: at 4 bytes a pixel, a 1024x256 texture takes 1
            // MiB of the 2 MiB here and leaves 1 MiB for its 256 rows.
            budget -= std::min(budget, rowBytes * std::size_t(texture.height()));
        }
        if (entry.waitingToCreate) return false;
        if (!entry.device) return true;
        if (budget > 0) {
            // At least one row is copied even when the rest of the budget is smaller than a row,
            // so very wide textures still progress.
            const int rows = static_cast<int>(std::max<std::size_t>(1, budget / rowBytes));
            const int before = entry.copiedRows;
            if (!copyMore(entry, texture, rows)) return true;
            budget -= std::min(budget, std::size_t(entry.copiedRows - before) * rowBytes);
        }
        return entry.copiedRows == texture.height();
    });
}

void TextureCache::endHold(Entry& entry) {
    if (!entry.heldAhead) return;
    // A count of one means this entry is the only owner left.
    const bool orphaned = entry.heldAhead.use_count() == 1;
    if (orphaned) {
        release(entry);
    } else if (entry.drawn || frame_ - entry.aheadSince >= kKeepAheadFrames) {
        // Restarts the unused count from this frame; otherwise an entry that waited long undrawn
        // would be erased in the same endFrame.
        entry.lastUsedFrame = std::max(entry.lastUsedFrame, frame_);
    } else {
        return;
    }
    entry.heldAhead.reset();
}

void TextureCache::endFrame() {
    copyAheadShare();
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        endHold(entry);
        // An entry last used in frame 10 survives the ends of frames 11 and 12 and goes at the end
        // of 13.
        if (!entry.heldAhead && frame_ - entry.lastUsedFrame >= kKeepUnusedFrames) {
            release(entry);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

void TextureCache::release(Entry& entry) {
    if (entry.device) device_.release(entry.device);
    // Cleared so that a later release of the same entry does nothing.
    entry.device = nullptr;
}

void TextureCache::clear() {
    // The destructor comes through here too, so the device must outlive the cache.
    for (auto& [texture, entry] : entries_) release(entry);
    entries_.clear();
    ahead_.clear();
}

}  // namespace engine
