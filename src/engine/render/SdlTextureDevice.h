#pragma once
// Uploads CPU textures to an SDL renderer with alpha blending, in the pixel
// format that renderer draws fastest.
#include <cstdint>

#include "engine/render/TextureCache.h"

struct SDL_Renderer;

namespace engine {

class SdlTextureDevice final : public TextureDevice {
public:
    explicit SdlTextureDevice(SDL_Renderer* renderer);
    SDL_Texture* create(const Texture2D& texture) override;
    bool copyRows(SDL_Texture* device, const Texture2D& texture, int firstRow, int rows) override;
    void release(SDL_Texture* texture) override;
    // The format textures and the frame target are made in.
    std::uint32_t pixelFormat() const { return format_; }

private:
    SDL_Renderer* renderer_;
    std::uint32_t format_;
};

}  // namespace engine
