/*
 * Stores pixels as bytes with the top row first, while callers count y from the bottom; offsetOf()
 * is the one place that converts between the two. Single-pixel and bulk access both go through it
 * and then through colorAt() or store(). Each method that alters size or pixels ends in changed(),
 * or calls it before handing out writable bytes, which draws a new number from a counter shared by
 * every texture. Loading decodes into a separate image first and adopt() then moves it in.
 */
#include "engine/graphics/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Atomic because decodeInBackground() constructs textures on a worker thread while other threads
// may be making theirs. Relaxed order is enough: the numbers have to be unique, but they publish
// no other data.
std::atomic<std::uint64_t> lastRevision{0};

// fetch_add returns the old value, so the first revision handed out is 1.
std::uint64_t nextRevision() { return lastRevision.fetch_add(1, std::memory_order_relaxed) + 1; }

int clampedSize(int size) { return std::clamp(size, 0, Texture2D::kMaxDimension); }

std::size_t byteCount(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * Texture2D::kBytesPerPixel;
}

}  // namespace

Texture2D::Texture2D() : Texture2D(0, 0) {}

// The members are initialised in their declaration order, so width_ and height_ are already
// clamped when byteCount() reads them.
Texture2D::Texture2D(int width, int height)
    : width_(clampedSize(width)),
      height_(clampedSize(height)),
      pixels_(byteCount(width_, height_), 0),
      revision_(nextRevision()) {}

// Does no range check; callers pass coordinates inside the texture. In a 4 x 3 texture, pixel (1,
// 0) is in stored row 2, so it starts at byte (2 * 4 + 1) * 4 = 36.
std::size_t Texture2D::offsetOf(int x, int y) const {
    const std::size_t row = static_cast<std::size_t>(height_ - 1 - y);
    return (row * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * kBytesPerPixel;
}

Color Texture2D::colorAt(std::size_t offset) const {
    const std::uint8_t* pixel = pixels_.data() + offset;
    return Color::fromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Texture2D::store(std::size_t offset, Color color) {
    std::uint8_t* pixel = pixels_.data() + offset;
    pixel[0] = channelByte(color.r);
    pixel[1] = channelByte(color.g);
    pixel[2] = channelByte(color.b);
    pixel[3] = channelByte(color.a);
}

void Texture2D::changed() { revision_ = nextRevision(); }

Color Texture2D::getPixel(int x, int y) const {
    // Has to come before the clamps: with a size of 0 their upper bound would be -1, below the
    // lower one, which std::clamp does not allow.
    if (width_ == 0 || height_ == 0) return Color::clear();
    return colorAt(offsetOf(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1)));
}

void Texture2D::setPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    store(offsetOf(x, y), color);
    changed();
}

std::vector<Color> Texture2D::getPixels() const {
    std::vector<Color> colors;
    colors.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) colors.push_back(colorAt(offsetOf(x, y)));
    }
    return colors;
}

void Texture2D::setPixels(const std::vector<Color>& colors) {
    const std::size_t expected = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (colors.size() != expected) {
        Log::error("Texture2D::setPixels needs " + std::to_string(expected) + " colours, got " +
                   std::to_string(colors.size()));
        return;
    }
    auto next = colors.begin();
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) store(offsetOf(x, y), *next++);
    }
    // One new revision for the whole batch, where a setPixel() loop would take one per pixel.
    changed();
}

// One pixel is converted, then copied over in doubling runs: a page of a
// megabyte fills in a few block copies instead of a conversion a pixel.
void Texture2D::fill(Color color) {
    if (!pixels_.empty()) store(0, color);
    // For 3 pixels (12 bytes), the first pass copies 4 bytes to offset 4 and the second copies
    // min(8, 4) = 4 bytes to offset 8. The source ends where the target begins, so memcpy never
    // sees overlapping ranges.
    for (std::size_t filled = kBytesPerPixel; filled < pixels_.size(); filled *= 2) {
        std::memcpy(pixels_.data() + filled, pixels_.data(), std::min(filled, pixels_.size() - filled));
    }
    changed();
}

void Texture2D::resize(int width, int height) {
    width_ = clampedSize(width);
    height_ = clampedSize(height);
    pixels_.assign(byteCount(width_, height_), 0);
    changed();
}

std::span<std::uint8_t> Texture2D::bytes() {
    // The revision moves before the caller writes, so writes made through a span kept from earlier
    // go unnoticed by revision().
    changed();
    return pixels_;
}

// Takes size and buffer as they come, without clamping; both callers pass the output of a
// successful decodeImage().
void Texture2D::adopt(RgbaImage image) {
    width_ = image.width;
    height_ = image.height;
    pixels_ = std::move(image.pixels);
    changed();
}

bool Texture2D::loadImage(std::span<const std::uint8_t> encoded, std::size_t pixelBudget) {
    Result<RgbaImage> decoded = decodeImage(encoded, pixelBudget);
    if (!decoded) {
        Log::warning("Image not loaded :: " + decoded.error());
        return false;
    }
    adopt(std::move(decoded.value()));
    return true;
}

Result<std::shared_ptr<Texture2D>> Texture2D::decode(std::span<const std::uint8_t> encoded,
                                                     std::size_t pixelBudget) {
    Result<RgbaImage> decoded = decodeImage(encoded, pixelBudget);
    if (!decoded) return Error{decoded.error()};
    auto texture = std::make_shared<Texture2D>();
    texture->adopt(std::move(decoded.value()));
    return texture;
}

BackgroundTask<Result<std::shared_ptr<Texture2D>>> Texture2D::decodeInBackground(std::string encoded) {
    // The lambda owns the encoded string, so the span given to decode() stays valid on the worker
    // after this function has returned.
    return BackgroundTask<Result<std::shared_ptr<Texture2D>>>::run([encoded = std::move(encoded)] {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(encoded.data());
        return decode({bytes, encoded.size()}, kExternalImagePixelBudget);
    });
}

Result<std::vector<std::uint8_t>> Texture2D::encodeToPNG() const { return encodePng(pixels_, width_, height_); }

Result<std::vector<std::uint8_t>> Texture2D::encodeToJPG(int quality) const {
    return encodeJpeg(pixels_, width_, height_, quality);
}

}  // namespace engine
