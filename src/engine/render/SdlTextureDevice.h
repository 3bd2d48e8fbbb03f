#pragma once
// Uploads CPU textures to an SDL renderer as static RGBA textures with alpha
// blending.
#include "engine/render/TextureCache.h"

struct SDL_Renderer;

namespace engine {

class SdlTextureDevice final : public TextureDevice {
public:
    explicit SdlTextureDevice(SDL_Renderer* renderer) : renderer_(renderer) {}
    SDL_Texture* upload(const Texture2D& texture) override;
    void release(SDL_Texture* texture) override;

private:
    SDL_Renderer* renderer_;
};

}  // namespace engine
