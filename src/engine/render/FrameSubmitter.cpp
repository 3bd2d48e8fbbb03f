/*
 * Turns a DrawList into SDL draw calls and reads finished frames back. draw() chooses the target,
 * clears it, converts all vertices once, issues the batches in list order and copies the target to
 * the window. The frame size stored by useFrameTarget() is what drawBatch() and capture() use to
 * flip rectangles, so it has to be set before either runs. Where no target texture can be had,
 * drawing goes straight to the window.
 */
#include "engine/render/FrameSubmitter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/graphics/Texture2D.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// A rectangle in bottom-left pixels as SDL's top-left one, rounded to whole pixels.
SDL_Rect toSdlRect(Rect rect, int height) {
    // Edges are rounded rather than sizes, so neighbouring rectangles still meet. With height 960,
    // y from 10.4 to 30.7 becomes 10 to 31: top 929, height 21.
    const int x0 = static_cast<int>(std::lround(rect.x));
    const int x1 = static_cast<int>(std::lround(rect.xMax()));
    const int y0 = static_cast<int>(std::lround(rect.y));
    const int y1 = static_cast<int>(std::lround(rect.yMax()));
    return {x0, height - y1, x1 - x0, y1 - y0};
}

SDL_Vertex toSdlVertex(const DrawVertex& vertex, int height) {
    const Color& c = vertex.color;
    return {{vertex.position.x, float(height) - vertex.position.y},
            {channelByte(c.r), channelByte(c.g), channelByte(c.b), channelByte(c.a)},
            {vertex.uv.x, 1.0f - vertex.uv.y}};
}

}  // namespace

FrameSubmitter::FrameSubmitter(SDL_Renderer* renderer) : renderer_(renderer), device_(renderer), textures_(device_) {}

// The SDL renderer isn't owned, and must outlive this object because its textures are released
// here.
FrameSubmitter::~FrameSubmitter() {
    textures_.clear();
    if (frameTarget_) SDL_DestroyTexture(frameTarget_);
}

// Returns true when the target is bound, in which case the caller has to unbind it. A target of
// another size is replaced; a failed creation is tried again on the next frame.
bool FrameSubmitter::useFrameTarget(int width, int height) {
    if (frameTarget_ && (width != width_ || height != height_)) {
        SDL_DestroyTexture(frameTarget_);
        frameTarget_ = nullptr;
    }
    if (!frameTarget_ && SDL_RenderTargetSupported(renderer_)) {
        frameTarget_ = SDL_CreateTexture(renderer_, device_.pixelFormat(), SDL_TEXTUREACCESS_TARGET, width, height);
        // The copy to the window must replace its pixels, not blend with them by alpha.
        if (frameTarget_) SDL_SetTextureBlendMode(frameTarget_, SDL_BLENDMODE_NONE);
    }
    width_ = width;
    height_ = height;
    return frameTarget_ && SDL_SetRenderTarget(renderer_, frameTarget_) == 0;
}

void FrameSubmitter::draw(const DrawList& list, Color background, int width, int height) {
    const bool toTarget = useFrameTarget(width, height);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, channelByte(background.r), channelByte(background.g), channelByte(background.b),
                           255);
    SDL_RenderClear(renderer_);
    // Untextured geometry takes its blend mode from the renderer, so blending has to be back on
    // after the clear.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    vertices_.clear();
    for (const DrawVertex& vertex : list.vertices()) vertices_.push_back(toSdlVertex(vertex, height));
    indices_.assign(list.indices().begin(), list.indices().end());
    for (const DrawBatch& batch : list.batches()) drawBatch(batch);
    // The last batch's clip must not carry over.
    SDL_RenderSetClipRect(renderer_, nullptr);

    if (toTarget) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frameTarget_, nullptr, nullptr);
    }
    textures_.endFrame();
    drewFrame_ = true;
}

void FrameSubmitter::drawBatch(const DrawBatch& batch) {
    if (batch.indexCount == 0) return;
    SDL_Texture* texture = nullptr;
    if (batch.texture) {
        texture = textures_.find(*batch.texture);
        // Skipped, because a null texture would make SDL draw the batch as plain colour.
        if (!texture) return;
    }
    if (batch.clip) {
        const SDL_Rect clip = toSdlRect(*batch.clip, height_);
        if (clip.w <= 0 || clip.h <= 0) return;
        SDL_RenderSetClipRect(renderer_, &clip);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    // Indices count from the start of the whole vertex array, so each batch passes all vertices
    // and only its own slice of indices.
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data() + batch.firstIndex, static_cast<int>(batch.indexCount));
}

Result<std::shared_ptr<Texture2D>> FrameSubmitter::capture(Rect pixels) {
    if (!drewFrame_) return Error{"Screen capture before the first frame was drawn"};
    const SDL_Rect wanted = toSdlRect(pixels, height_);
    const SDL_Rect frame{0, 0, width_, height_};
    SDL_Rect area{};
    if (!SDL_IntersectRect(&wanted, &frame, &area)) return Error{"Screen capture of an area outside the screen"};
    if (frameTarget_) SDL_SetRenderTarget(renderer_, frameTarget_);
    auto texture = std::make_shared<Texture2D>(area.w, area.h);
    const int read = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, texture->bytes().data(),
                                          area.w * Texture2D::kBytesPerPixel);
    // The window is made the target again before the result is checked, so a failed read doesn't
    // leave later drawing in the frame texture.
    if (frameTarget_) SDL_SetRenderTarget(renderer_, nullptr);
    if (read != 0) return Error{std::string("Screen capture failed :: ") + SDL_GetError()};
    return texture;
}

}  // namespace engine
