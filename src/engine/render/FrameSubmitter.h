#pragma once
// Draws a frame's DrawList with an SDL renderer. The list is in screen pixels
// with y up and texture v up; SDL has both pointing down, so both are flipped
// here, and colours are clamped to bytes. Frames are drawn into a target
// texture and then copied to the window, so the last frame can still be read
// back after it was presented (a window's back buffer is undefined then).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/SdlTextureDevice.h"
#include "engine/render/TextureCache.h"
#include "engine/util/Result.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class DrawList;
struct DrawBatch;

class FrameSubmitter {
public:
    explicit FrameSubmitter(SDL_Renderer* renderer);
    ~FrameSubmitter();
    FrameSubmitter(const FrameSubmitter&) = delete;
    FrameSubmitter& operator=(const FrameSubmitter&) = delete;

    // Clears to `background`, draws `list` and copies the frame to the
    // window's back buffer, ready to present. `width` x `height` is the
    // screen in pixels.
    void draw(const DrawList& list, Color background, int width, int height);
    // Pixels of the last drawn frame, bottom-left origin; `pixels` is cut to
    // the frame. Fails when nothing was drawn yet or the area is empty.
    Result<std::shared_ptr<Texture2D>> capture(Rect pixels);

    const TextureCache& textures() const { return textures_; }
    TextureCache& textures() { return textures_; }

private:
    bool useFrameTarget(int width, int height);
    void drawBatch(const DrawBatch& batch);

    SDL_Renderer* renderer_;
    SdlTextureDevice device_;
    TextureCache textures_;
    SDL_Texture* frameTarget_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool drewFrame_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
