#pragma once
// PNG and JPEG decoding and encoding, from and to memory: PNGs are decoded by
// libpng, JPEGs and every encoding go through SDL_image.
// Pixels travel as tightly packed RGBA bytes, top row first, 4 bytes a pixel.
// Works without SDL_Init: nothing here touches video. Safe from any thread.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/util/Result.h"

namespace engine {

// Larger images are refused before anything is allocated for them.
inline constexpr int kMaxImageDimension = 8192;
// Pixels an image from outside the package (a download, a file in the data
// folder) may have. A small file can declare a huge picture: 8192 x 8192
// costs about 600 MB and seconds to decode. 2048 x 2048 covers every banner
// and cover; decoding one costs about 50 MB at its peak.
inline constexpr std::size_t kExternalImagePixelBudget = 2048 * 2048;

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
};

// Only whole PNG and JPEG streams of at most kMaxImageDimension on each side
// and at most `pixelBudget` pixels are decoded; anything else gives the
// reason it was refused, judged from the header before any pixel is decoded.
Result<RgbaImage> decodeImage(std::span<const std::uint8_t> encoded,
                              std::size_t pixelBudget = std::size_t(kMaxImageDimension) * kMaxImageDimension);

// `pixels` holds width * height * 4 bytes; width and height are at least 1.
Result<std::vector<std::uint8_t>> encodePng(std::span<const std::uint8_t> pixels, int width, int height);
// Alpha is dropped; quality runs from 1 to 100.
Result<std::vector<std::uint8_t>> encodeJpeg(std::span<const std::uint8_t> pixels, int width, int height,
                                             int quality);

}  // namespace engine
