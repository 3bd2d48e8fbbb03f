#pragma once
// The renderer's copies of CPU textures on the device. Draw lists name
// textures by address, valid for one frame only, so entries are keyed by
// address AND revision: a texture that changed, or a new texture at a freed
// one's address (revisions never repeat), is uploaded again. Entries not used
// for kKeepUnusedFrames frames are released, so freed textures do not pile up.
// The cache never reads a texture it was not handed in the current frame.
#include <cstdint>
#include <unordered_map>

struct SDL_Texture;

namespace engine {

class Texture2D;

// Where uploads go (an SDL renderer; a fake in tests).
class TextureDevice {
public:
    virtual ~TextureDevice() = default;
    // None when the device refuses (logged by the device).
    virtual SDL_Texture* upload(const Texture2D& texture) = 0;
    virtual void release(SDL_Texture* texture) = 0;
};

class TextureCache {
public:
    static constexpr std::uint64_t kKeepUnusedFrames = 3;

    explicit TextureCache(TextureDevice& device) : device_(device) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The device copy of `texture` as it is now; none when it cannot be
    // uploaded (an empty texture, a device error).
    SDL_Texture* find(const Texture2D& texture);
    // Ends a frame: releases entries unused for more than kKeepUnusedFrames frames.
    void endFrame();
    void clear();

    std::size_t size() const { return entries_.size(); }
    std::uint64_t uploadCount() const { return uploads_; }

private:
    struct Entry {
        SDL_Texture* device = nullptr;
        std::uint64_t revision = 0;
        std::uint64_t lastUsedFrame = 0;
    };

    TextureDevice& device_;
    std::unordered_map<const Texture2D*, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t uploads_ = 0;
};

}  // namespace engine
