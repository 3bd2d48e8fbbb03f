#pragma once
// Reads what an encoded image says about itself (format, size, and whether its
// byte stream reaches its end marker) without decoding any pixels. Decoders
// trust the declared size when they allocate and fill missing data with grey
// instead of failing, so hostile and truncated input is turned away here first.
#include <cstdint>
#include <span>

#include "engine/util/Result.h"

namespace engine {

enum class ImageFormat { Png, Jpeg };

struct ImageHeader {
    ImageFormat format = ImageFormat::Png;
    int width = 0;
    int height = 0;
};

// The header of a whole PNG (every chunk present up to IEND) or JPEG (every
// segment present up to EOI), or why the bytes are not one.
Result<ImageHeader> probeImage(std::span<const std::uint8_t> bytes);

}  // namespace engine
