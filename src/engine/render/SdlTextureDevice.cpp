#include "engine/render/SdlTextureDevice.h"

#include <SDL.h>

#include <string>

#include "engine/graphics/Texture2D.h"
#include "engine/log/Log.h"

namespace engine {

SDL_Texture* SdlTextureDevice::upload(const Texture2D& texture) {
    SDL_Texture* device = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            texture.width(), texture.height());
    if (!device) {
        Log::error("Texture could not be uploaded (" + std::to_string(texture.width()) + "x" +
                   std::to_string(texture.height()) + ") :: " + SDL_GetError());
        return nullptr;
    }
    // Texture2D stores rows top first, as SDL does.
    if (SDL_UpdateTexture(device, nullptr, texture.data(), texture.width() * Texture2D::kBytesPerPixel) != 0) {
        Log::error(std::string("Texture pixels could not be uploaded :: ") + SDL_GetError());
        SDL_DestroyTexture(device);
        return nullptr;
    }
    SDL_SetTextureBlendMode(device, SDL_BLENDMODE_BLEND);
    return device;
}

void SdlTextureDevice::release(SDL_Texture* texture) { SDL_DestroyTexture(texture); }

}  // namespace engine
