#pragma once
// The renderer's copies of CPU textures on the device. Draw lists name
// textures by address, valid for one frame only, so entries are keyed by
// address AND revision: a texture that changed, or a new texture at a freed
// one's address (revisions never repeat), is uploaded again. Entries not used
// for kKeepUnusedFrames frames are released, so freed textures do not pile up.
// The cache never reads a texture it was not handed in the current frame,
// except one it was handed to upload ahead, which it holds until then.
//
// Uploading ahead spreads a scene's pictures over frames (its 14 MiB stage
// took 20 ms in one): each frame's end makes device textures and copies rows
// for about kAheadBytesPerFrame. Such an entry is kept until its first draw,
// for at most kKeepAheadFrames, and let go at once when nobody else holds
// its texture any more (a load that failed, a picture never claimed).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Texture;

namespace engine {

class Texture2D;

// Where uploads go (an SDL renderer; a fake in tests).
class TextureDevice {
public:
    virtual ~TextureDevice() = default;
    // A device texture of texture's size, pixels not copied yet; none when
    // the device refuses (logged by the device).
    virtual SDL_Texture* create(const Texture2D& texture) = 0;
    // Copies `rows` rows of texture from firstRow (top first) to device;
    // false when the device refuses (logged by the device).
    virtual bool copyRows(SDL_Texture* device, const Texture2D& texture, int firstRow, int rows) = 0;
    virtual void release(SDL_Texture* texture) = 0;
};

class TextureCache {
public:
    static constexpr std::uint64_t kKeepUnusedFrames = 3;
    static constexpr std::uint64_t kKeepAheadFrames = 600;
    static constexpr std::size_t kAheadBytesPerFrame = std::size_t{2} << 20;

    explicit TextureCache(TextureDevice& device) : device_(device) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The device copy of `texture` as it is now, finishing an upload begun
    // ahead; none when it cannot be uploaded (an empty texture, a device error).
    SDL_Texture* find(const Texture2D& texture);
    // Starts (or goes on with) uploading `texture` ahead of its first draw;
    // true once nothing is left to copy (also when the device refused it).
    bool uploadAhead(const std::shared_ptr<const Texture2D>& texture);
    // Ends a frame: copies this frame's share of the uploads ahead, then
    // releases entries unused for more than kKeepUnusedFrames frames.
    void endFrame();
    void clear();

    std::size_t size() const { return entries_.size(); }
    std::uint64_t uploadCount() const { return uploads_; }

private:
    struct Entry {
        SDL_Texture* device = nullptr;
        std::uint64_t revision = 0;
        std::uint64_t lastUsedFrame = 0;
        int copiedRows = 0;
        bool waitingToCreate = false;  // to upload ahead, no device texture made yet
        std::shared_ptr<const Texture2D> heldAhead;
        std::uint64_t aheadSince = 0;
        bool drawn = false;
    };

    // A fresh device texture for texture's current revision, no rows copied.
    void recreate(Entry& entry, const Texture2D& texture);
    // Copies up to `rows` more rows; false once the device refused.
    bool copyMore(Entry& entry, const Texture2D& texture, int rows);
    void copyAheadShare();
    // Lets go of an ahead entry's texture once drawn, orphaned or waited too long.
    void endHold(Entry& entry);
    void release(Entry& entry);

    TextureDevice& device_;
    std::unordered_map<const Texture2D*, Entry> entries_;
    std::vector<const Texture2D*> ahead_;
    std::uint64_t frame_ = 0;
    std::uint64_t uploads_ = 0;
};

}  // namespace engine
