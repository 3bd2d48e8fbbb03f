#include "engine/render/SdlTextureDevice.h"

#include <SDL.h>

#include <string>

#include "engine/graphics/Texture2D.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// A hardware renderer takes our RGBA rows as they are. The software renderer's
// blitters are fast only between ARGB surfaces (RGBA ones fall to a per-pixel
// path several times slower), so its textures are converted once at upload;
// its streaming textures are its surfaces, so locking one copies nothing extra.
std::uint32_t preferredFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return software ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
}

}  // namespace

SdlTextureDevice::SdlTextureDevice(SDL_Renderer* renderer) : renderer_(renderer), format_(preferredFormat(renderer)) {}

SDL_Texture* SdlTextureDevice::create(const Texture2D& texture) {
    const int access = format_ == SDL_PIXELFORMAT_RGBA32 ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_STREAMING;
    SDL_Texture* device = SDL_CreateTexture(renderer_, format_, access, texture.width(), texture.height());
    if (!device) {
        Log::error("Texture could not be uploaded (" + std::to_string(texture.width()) + "x" +
                   std::to_string(texture.height()) + ") :: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(device, SDL_BLENDMODE_BLEND);
    return device;
}

// Texture2D stores RGBA rows top first, as SDL does; other formats are
// converted on the way in.
bool SdlTextureDevice::copyRows(SDL_Texture* device, const Texture2D& texture, int firstRow, int rows) {
    const int pitch = texture.width() * Texture2D::kBytesPerPixel;
    const std::uint8_t* source = texture.data() + std::size_t(firstRow) * std::size_t(pitch);
    const SDL_Rect area{0, firstRow, texture.width(), rows};
    bool copied = false;
    if (format_ == SDL_PIXELFORMAT_RGBA32) {
        copied = SDL_UpdateTexture(device, &area, source, pitch) == 0;
    } else {
        void* pixels = nullptr;
        int devicePitch = 0;
        if (SDL_LockTexture(device, &area, &pixels, &devicePitch) == 0) {
            copied = SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_RGBA32, source, pitch, format_, pixels,
                                       devicePitch) == 0;
            SDL_UnlockTexture(device);
        }
    }
    if (!copied) Log::error(std::string("Texture pixels could not be uploaded :: ") + SDL_GetError());
    return copied;
}

void SdlTextureDevice::release(SDL_Texture* texture) { SDL_DestroyTexture(texture); }

}  // namespace engine
