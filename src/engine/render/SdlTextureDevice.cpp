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

// Texture2D stores RGBA rows top first, as SDL does; the copy converts them
// into the texture's own format on the way in.
bool copyPixels(SDL_Texture* device, const Texture2D& texture, std::uint32_t format) {
    const int pitch = texture.width() * Texture2D::kBytesPerPixel;
    if (format == SDL_PIXELFORMAT_RGBA32) return SDL_UpdateTexture(device, nullptr, texture.data(), pitch) == 0;
    void* pixels = nullptr;
    int devicePitch = 0;
    if (SDL_LockTexture(device, nullptr, &pixels, &devicePitch) != 0) return false;
    const int converted = SDL_ConvertPixels(texture.width(), texture.height(), SDL_PIXELFORMAT_RGBA32, texture.data(),
                                            pitch, format, pixels, devicePitch);
    SDL_UnlockTexture(device);
    return converted == 0;
}

}  // namespace

SdlTextureDevice::SdlTextureDevice(SDL_Renderer* renderer) : renderer_(renderer), format_(preferredFormat(renderer)) {}

SDL_Texture* SdlTextureDevice::upload(const Texture2D& texture) {
    const int access = format_ == SDL_PIXELFORMAT_RGBA32 ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_STREAMING;
    SDL_Texture* device = SDL_CreateTexture(renderer_, format_, access, texture.width(), texture.height());
    if (!device) {
        Log::error("Texture could not be uploaded (" + std::to_string(texture.width()) + "x" +
                   std::to_string(texture.height()) + ") :: " + SDL_GetError());
        return nullptr;
    }
    if (!copyPixels(device, texture, format_)) {
        Log::error(std::string("Texture pixels could not be uploaded :: ") + SDL_GetError());
        SDL_DestroyTexture(device);
        return nullptr;
    }
    SDL_SetTextureBlendMode(device, SDL_BLENDMODE_BLEND);
    return device;
}

void SdlTextureDevice::release(SDL_Texture* texture) { SDL_DestroyTexture(texture); }

}  // namespace engine
