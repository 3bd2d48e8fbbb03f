// Image bytes of any kind, as a download or a damaged file delivers them:
// probed, decoded within the pixel budget of images from outside the package,
// and what decodes is encoded again.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/graphics/ImageCodec.h"
#include "engine/graphics/ImageProbe.h"
#include "support/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tunefall::fuzz::silenceLog();
    const std::span<const std::uint8_t> bytes(data, size);
    (void)engine::probeImage(bytes);
    auto image = engine::decodeImage(bytes, engine::kExternalImagePixelBudget);
    if (!image) return 0;
    const engine::RgbaImage& decoded = image.value();
    if (decoded.pixels.size() != static_cast<std::size_t>(decoded.width) * decoded.height * 4) __builtin_trap();
    if (static_cast<std::size_t>(decoded.width) * decoded.height > engine::kExternalImagePixelBudget) __builtin_trap();
    if (decoded.width * decoded.height <= 64 * 64) (void)engine::encodePng(decoded.pixels, decoded.width, decoded.height);
    return 0;
}
