#pragma once
// PNG and JPEG decoding and encoding through SDL_image, from and to memory.
// Pixels travel as tightly packed RGBA bytes, top row first, 4 bytes a pixel.
// Works without SDL_Init: nothing here touches video. Safe from any thread.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/util/Result.h"

namespace engine {

// Larger images are refused before anything is allocated for them.
inline constexpr int kMaxImageDimension = 8192;

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
};

// Only whole PNG and JPEG streams of at most kMaxImageDimension on each side
// are decoded; anything else gives the reason it was refused.
Result<RgbaImage> decodeImage(std::span<const std::uint8_t> encoded);

// `pixels` holds width * height * 4 bytes; width and height are at least 1.
Result<std::vector<std::uint8_t>> encodePng(std::span<const std::uint8_t> pixels, int width, int height);
// Alpha is dropped; quality runs from 1 to 100.
Result<std::vector<std::uint8_t>> encodeJpeg(std::span<const std::uint8_t> pixels, int width, int height,
                                             int quality);

}  // namespace engine
