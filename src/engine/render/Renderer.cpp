/*
 * Runs a frame from layout to presentation. The cameras and the sorted world are gathered once and
 * then shared by the camera passes, which append to a single draw list. The submitter exists only
 * when the window has an SDL renderer, and the methods that need it test for it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/object/LiveRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameSubmitter.h"
#include "engine/render/Light2D.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/render/WorldRenderable.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasRendering.h"

namespace engine {
namespace {

// The frame's cameras: by depth, ties in scene order.
void collectCameras(std::vector<const Camera*>& out) {
    out.clear();
    for (const Camera* camera : LiveRegistry<Camera>::live()) out.push_back(camera);
    // The sort is stable, which is what keeps scene order among equal depths.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
}

Color clearColour(const Camera& camera) {
    const Color background = camera.backgroundColor();
    return camera.backgroundLit() ? tinted(background, Light2D::worldTint()) : background;
}

}  // namespace

Renderer::Renderer(Window* window, std::vector<std::string> sortingLayers)
    : window_(window), layers_(std::move(sortingLayers)) {
    if (window_ && window_->renderer()) submitter_ = std::make_unique<FrameSubmitter>(window_->renderer());
}

// Defined here because unique_ptr needs the complete FrameSubmitter to delete it.
Renderer::~Renderer() = default;

void Renderer::renderFrame(SceneManager& scenes) {
    list_.clear();
    // Set again every frame so that a changed screen size takes effect.
    list_.setViewport(Rect{0, 0, float(Screen::width()), float(Screen::height())});
    layoutCanvases(scenes);
    collectCameras(cameras_);
    Light2D::pickFrameLight();
    sortWorld();
    // Comes after the light pick, since a lit background reads the frame's tint. Only the front
    // camera, the one with the lowest depth, decides the colour.
    background_ = cameras_.empty() ? kNoCameraBackground : clearColour(*cameras_.front());
    for (const Camera* camera : cameras_) {
        drawWorld(*camera);
        drawCameraCanvases(scenes, *camera, list_);
    }
    drawOverlayCanvases(scenes, list_);
    if (!submitter_) return;
    submitter_->draw(list_, background_, Screen::width(), Screen::height());
    window_->present();
}

void Renderer::sortWorld() {
    world_.clear();
    for (const WorldRenderable* renderable : LiveRegistry<WorldRenderable>::live()) {
        world_.push_back({renderable, layers_.indexOf(renderable->sortingLayer()), renderable->sortingOrder(),
                          renderable->transform().position().z});
    }
    // Layer 0 with order 9 draws before layer 1 with order 0; when both match, z 10 draws before z
    // 2, so the nearer one ends up on top.
    std::stable_sort(world_.begin(), world_.end(), [](const Sorted& a, const Sorted& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
}

void Renderer::drawWorld(const Camera& camera) {
    const Rect view = camera.viewRect();
    for (const Sorted& entry : world_) {
        // Renderables whose bounds miss the view add no vertices for this camera, but may for
        // another.
        if (overlaps(entry.renderable->bounds(), view)) entry.renderable->populate(list_, camera);
    }
}

Result<std::shared_ptr<Texture2D>> Renderer::capture(Rect pixels) {
    if (!submitter_) return Error{"Screen capture needs a renderer; headless runs draw nothing"};
    return submitter_->capture(pixels);
}

const TextureCache* Renderer::textureCache() const { return submitter_ ? &submitter_->textures() : nullptr; }

bool Renderer::uploadAhead(std::span<const std::shared_ptr<const Texture2D>> textures) {
    if (!submitter_) return true;
    bool uploaded = true;
    // The call stands left of && so that it still runs for the remaining textures after one has
    // reported false.
    for (const auto& texture : textures) uploaded = submitter_->textures().uploadAhead(texture) && uploaded;
    return uploaded;
}

}  // namespace engine
