#pragma once
// An image in CPU memory: RGBA, 8 bits a channel, shared by game code and the
// renderer. Works headless (no window, no SDL video).
//
// Pixel coordinates: x grows to the right and y grows UP, so (0, 0) is the
// bottom-left pixel and (width - 1, height - 1) the top-right one.
// Memory layout (data(), bytes()): rows top row first, as image files store
// them, 4 bytes a pixel in the order R, G, B, A, no padding; pixel (x, y)
// starts at byte ((height - 1 - y) * width + x) * 4.
//
// Invariants: the pixel buffer holds exactly width * height * 4 bytes, and
// revision() takes a new value on every change of size or pixels. Revisions
// come from one process-wide counter, so no two changes anywhere share one and
// a renderer's cache cannot mistake a new texture for an old one at the same
// address; a copy keeps its source's revision, as it holds the same pixels.
// Not safe for writes from several threads at once.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/BackgroundTask.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/util/Result.h"

namespace engine {

class Texture2D {
public:
    static constexpr int kMaxDimension = kMaxImageDimension;
    static constexpr int kBytesPerPixel = 4;
    static constexpr std::size_t kPackagedPixelBudget = std::size_t(kMaxDimension) * kMaxDimension;

    // Empty (0 x 0).
    Texture2D();
    // Transparent black. Sizes are clamped to 0..kMaxDimension.
    Texture2D(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Never 0, so a renderer can use 0 for "never uploaded".
    std::uint64_t revision() const { return revision_; }

    // Coordinates outside the texture read the nearest edge pixel; an empty
    // texture reads transparent black.
    Color getPixel(int x, int y) const;
    // Coordinates outside the texture are ignored. Channels are clamped to
    // 0..1 and rounded to the nearest byte.
    void setPixel(int x, int y, Color color);
    // Row by row from the bottom row up: index y * width + x.
    std::vector<Color> getPixels() const;
    // Same order as getPixels(); a vector of any other size than
    // width * height is refused with a logged error and changes nothing.
    void setPixels(const std::vector<Color>& colors);
    void fill(Color color);
    // New size, cleared to transparent black (clamped like the constructor).
    void resize(int width, int height);

    const std::uint8_t* data() const { return pixels_.data(); }
    // Writable bytes. Taking them counts as a change (the revision moves), so
    // take a fresh span for each batch of writes.
    std::span<std::uint8_t> bytes();

    // Replaces size and pixels with a decoded PNG or JPEG. On failure (garbage,
    // empty or truncated data, larger than kMaxDimension or than the pixel
    // budget) logs a warning with the reason, returns false and leaves the
    // texture as it was. Images from outside the package pass
    // kExternalImagePixelBudget.
    bool loadImage(std::span<const std::uint8_t> encoded, std::size_t pixelBudget = kPackagedPixelBudget);
    static Result<std::shared_ptr<Texture2D>> decode(std::span<const std::uint8_t> encoded,
                                                     std::size_t pixelBudget = kPackagedPixelBudget);
    // Bytes from outside the package (kExternalImagePixelBudget), decoded on a
    // worker thread (engine/core/BackgroundTask.h).
    static BackgroundTask<Result<std::shared_ptr<Texture2D>>> decodeInBackground(std::string encoded);
    // Fails for an empty texture.
    Result<std::vector<std::uint8_t>> encodeToPNG() const;
    // Alpha is dropped; quality from 1 to 100.
    Result<std::vector<std::uint8_t>> encodeToJPG(int quality = 90) const;

private:
    void adopt(RgbaImage image);
    std::size_t offsetOf(int x, int y) const;
    Color colorAt(std::size_t offset) const;
    void store(std::size_t offset, Color color);
    void changed();

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t revision_;
};

// A packaged ".png" or ".jpg" file under the assets folder.
template <>
struct AssetTraits<Texture2D> {
    static std::span<const std::string_view> extensions();
    static std::shared_ptr<const Texture2D> load(const std::filesystem::path& file, std::string_view name);
};

}  // namespace engine
