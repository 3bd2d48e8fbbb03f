/*
 * Turns PNG and JPEG bytes into packed RGBA pixels and back. Decoding probes the header first,
 * then checks the sides, the pixel budget and the byte count, and only then picks a decoder, which
 * compares the size it finds with the probed one. Both encoders share one template: it checks the
 * pixel buffer, wraps it in a surface without copying it, and hands a save callback an SDL stream
 * that appends to a vector. SDL_image is set up on the first JPEG decode or encode that needs it;
 * decoding a PNG does without it.
 */
#include "engine/graphics/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>

#include "engine/graphics/ImageProbe.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct StreamCloser {
    // Runs the stream's own close callback, which for the vector writer is writerClose.
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using StreamPtr = std::unique_ptr<SDL_RWops, StreamCloser>;

// IMG_Init is not reference counted and not documented as thread-safe: call it once.
void initImageLibrary() {
    // A function-local static is initialised once, and threads arriving meanwhile wait for it. A
    // missing codec is logged here a single time and does not stop the caller; the decode or save
    // that needs it then reports its own error.
    static const bool ready = [] {
        constexpr int kWanted = IMG_INIT_PNG | IMG_INIT_JPG;
        if ((IMG_Init(kWanted) & kWanted) != kWanted) {
            Log::error(std::string("SDL_image lacks PNG or JPEG support :: ") + IMG_GetError());
        }
        return true;
    }();
    (void)ready;
}

// Call it straight after the failing SDL call, since a later one may replace the message.
std::string sdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// A write-only SDL stream appending to the vector in hidden.unknown.data1.
std::vector<std::uint8_t>& writerTarget(SDL_RWops* stream) {
    return *static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
}

Sint64 SDLCALL writerSize(SDL_RWops* stream) { return static_cast<Sint64>(writerTarget(stream).size()); }

// Encoders only ask where they are; moving elsewhere is refused.
Sint64 SDLCALL writerSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    // Writes only append, so the current position and the end are the same place: after 33 bytes,
    // a seek by 0 from either gives 33.
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return writerSize(stream);
    // SDL_SetError returns -1, which is also how a seek reports failure.
    return SDL_SetError("memory writer cannot seek");
}

size_t SDLCALL writerRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t SDLCALL writerWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    auto& target = writerTarget(stream);
    // SDL counts objects here, not bytes: size 4 and count 10 append 40 bytes and return 10.
    target.insert(target.end(), bytes, bytes + size * count);
    return count;
}

int SDLCALL writerClose(SDL_RWops* stream) {
    // Frees the stream record only; the vector belongs to whoever opened the writer.
    SDL_FreeRW(stream);
    return 0;
}

// The stream keeps the address of `target`, so the vector must outlive it and stay where it is.
// All five callbacks have to be set, because SDL calls them without a default.
StreamPtr openVectorWriter(std::vector<std::uint8_t>& target) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &target;
    stream->size = writerSize;
    stream->seek = writerSeek;
    stream->read = writerRead;
    stream->write = writerWrite;
    stream->close = writerClose;
    return StreamPtr(stream);
}

std::string sizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

// `rgba` must already be in a 4-byte format. Rows are copied one at a time because a surface may
// pad them: its pitch can exceed width * 4, while the image's rows touch each other.
RgbaImage copyPixels(const SDL_Surface& rgba) {
    RgbaImage image{rgba.w, rgba.h, {}};
    const std::size_t rowBytes = static_cast<std::size_t>(rgba.w) * kBytesPerPixel;
    image.pixels.resize(rowBytes * static_cast<std::size_t>(rgba.h));
    const auto* source = static_cast<const std::uint8_t*>(rgba.pixels);
    for (int row = 0; row < rgba.h; ++row) {
        std::memcpy(image.pixels.data() + rowBytes * row, source + static_cast<std::size_t>(rgba.pitch) * row,
                    rowBytes);
    }
    return image;
}

// libpng writes the pixels straight into the image's own buffer: a picture
// is held once while it decodes, not once by the decoder and again by us (a
// stage picture is 14 MiB).
Result<RgbaImage> decodePng(std::span<const std::uint8_t> encoded, int width, int height) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // This reads only the header. libpng keeps a pointer to the encoded bytes, so they must stay
    // alive until the read is finished.
    if (!png_image_begin_read_from_memory(&png, encoded.data(), encoded.size())) {
        return Error{std::string("cannot decode image: ") + png.message};
    }
    // The limits were applied to the probed size, so libpng has to agree with it before a buffer
    // is sized from its numbers. Leaving before the finishing call means freeing libpng's state by
    // hand.
    if (int(png.width) != width || int(png.height) != height) {
        png_image_free(&png);
        return Error{"decoded size differs from the image header"};
    }
    png.format = PNG_FORMAT_RGBA;
    // Without a gamma chunk, 16-bit channels are sRGB like 8-bit ones, not linear.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    RgbaImage image{width, height, {}};
    // PNG_IMAGE_SIZE works from the format as well as the sides, so the format must be set before
    // this: a 2x3 RGBA picture gives 24 bytes.
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    // A row stride of 0 means tightly packed rows, top row first. No background colour is needed
    // because the output keeps its alpha.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        const std::string reason = png.message;
        png_image_free(&png);
        return Error{"cannot decode image: " + reason};
    }
    return image;
}

Result<RgbaImage> decodeJpeg(std::span<const std::uint8_t> encoded, int width, int height) {
    initImageLibrary();
    // The cast to int cannot overflow, because decodeImage has refused anything above INT_MAX
    // bytes.
    SDL_RWops* source = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    if (!source) return Error{sdlError("cannot read image data")};
    // The 1 tells SDL_image to close `source` whether or not decoding works, so it must not be
    // closed again here.
    SurfacePtr decoded{IMG_LoadTyped_RW(source, 1, "JPG")};
    if (!decoded) return Error{sdlError("cannot decode image")};
    if (decoded->w != width || decoded->h != height) return Error{"decoded size differs from the image header"};
    // JPEGs decode as RGB and are converted, the decoded surface freed before
    // the copy: a picture is held at most twice at once.
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion finishes before reset frees the old surface. If it fails, the old surface
        // is freed all the same and `decoded` is null.
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!decoded) return Error{sdlError("cannot convert image to RGBA")};
    }
    return copyPixels(*decoded);
}

Status checkEncodable(std::span<const std::uint8_t> pixels, int width, int height) {
    if (width < 1 || height < 1 || width > kMaxImageDimension || height > kMaxImageDimension) {
        return Error{"cannot encode a " + sizeText(width, height) + " image"};
    }
    // Widening the width first keeps the whole product in std::size_t. The match must be exact: a
    // 2x2 image needs 16 bytes, and a longer buffer is refused as well as a shorter one.
    if (pixels.size() != static_cast<std::size_t>(width) * height * kBytesPerPixel) {
        return Error{"pixel data does not match a " + sizeText(width, height) + " image"};
    }
    return Status::success();
}

// `save` takes the surface and the stream and returns 0 on success. It must leave the stream open,
// because `writer` owns it and closes it on every path out.
template <class Save>
Result<std::vector<std::uint8_t>> encodeWith(std::span<const std::uint8_t> pixels, int width, int height,
                                             Save save) {
    if (Status status = checkEncodable(pixels, width, height); !status) return Error{status.error()};
    // The encoders only read the pixels; SDL surfaces have no read-only form.
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                          32, width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32)};
    if (!surface) return Error{sdlError("cannot wrap pixels")};
    // Declared before `writer`, so the vector is still there when the stream that points to it is
    // closed.
    std::vector<std::uint8_t> encoded;
    StreamPtr writer = openVectorWriter(encoded);
    if (!writer) return Error{sdlError("cannot open memory writer")};
    initImageLibrary();
    // Bytes written before a failure are dropped with the vector; the caller gets the error alone.
    if (save(surface.get(), writer.get()) != 0) return Error{sdlError("cannot encode image")};
    return encoded;
}

}  // namespace

Result<RgbaImage> decodeImage(std::span<const std::uint8_t> encoded, std::size_t pixelBudget) {
    Result<ImageHeader> header = probeImage(encoded);
    if (!header) return Error{header.error()};
    const auto [format, width, height] = header.value();
    if (width > kMaxImageDimension || height > kMaxImageDimension) {
        return Error{"image too large: " + sizeText(width, height) + " (limit " +
                     sizeText(kMaxImageDimension, kMaxImageDimension) + ")"};
    }
    // Both sides can be within the limit and the area still too big: 4096 x 1025 is 4198400
    // pixels, over a budget of 2048 x 2048 = 4194304.
    if (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > pixelBudget) {
        return Error{"image too large: " + sizeText(width, height) + " has more than " + std::to_string(pixelBudget) +
                     " pixels"};
    }
    if (encoded.size() > static_cast<std::size_t>(INT_MAX)) return Error{"image data too large"};
    return format == ImageFormat::Png ? decodePng(encoded, width, height) : decodeJpeg(encoded, width, height);
}

Result<std::vector<std::uint8_t>> encodePng(std::span<const std::uint8_t> pixels, int width, int height) {
    return encodeWith(pixels, width, height,
                      [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

Result<std::vector<std::uint8_t>> encodeJpeg(std::span<const std::uint8_t> pixels, int width, int height,
                                             int quality) {
    // Out-of-range values are pulled in, not refused: 0 becomes 1 and 250 becomes 100.
    const int clamped = quality < 1 ? 1 : (quality > 100 ? 100 : quality);
    return encodeWith(pixels, width, height, [clamped](SDL_Surface* surface, SDL_RWops* out) {
        return IMG_SaveJPG_RW(surface, out, 0, clamped);
    });
}

}  // namespace engine
