#include "engine/render/Renderer.h"

#include <algorithm>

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

// What a frame draws, in scene order.
struct SceneContents {
    std::vector<Camera*> cameras;
    std::vector<WorldRenderable*> renderables;
    std::vector<Light2D*> lights;
};

template <class T>
void collectLive(SceneObject& object, std::vector<T*>& out) {
    for (T* component : object.getComponents<T>()) {
        if (component->isActiveAndEnabled()) out.push_back(component);
    }
}

SceneContents collect(SceneManager& scenes) {
    SceneContents contents;
    scenes.forEachRoot([&](SceneObject& root) {
        if (!root.activeInHierarchy()) return;
        root.forEachInSubtree(
            [&](SceneObject& object) {
                collectLive(object, contents.cameras);
                collectLive(object, contents.renderables);
                collectLive(object, contents.lights);
            },
            false);
    });
    std::stable_sort(contents.cameras.begin(), contents.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return contents;
}

}  // namespace

Renderer::Renderer(Window* window, std::vector<std::string> sortingLayers)
    : window_(window), layers_(std::move(sortingLayers)) {
    if (window_ && window_->renderer()) submitter_ = std::make_unique<FrameSubmitter>(window_->renderer());
}

Renderer::~Renderer() = default;

void Renderer::renderFrame(SceneManager& scenes) {
    list_.clear();
    list_.setViewport(Rect{0, 0, float(Screen::width()), float(Screen::height())});
    layoutCanvases(scenes);
    const SceneContents contents = collect(scenes);
    Light2D::pickFrameLight(contents.lights);
    sortWorld(contents.renderables);
    background_ = contents.cameras.empty() ? kNoCameraBackground : contents.cameras.front()->backgroundColor();
    for (const Camera* camera : contents.cameras) {
        drawWorld(*camera);
        drawCameraCanvases(scenes, *camera, list_);
    }
    drawOverlayCanvases(scenes, list_);
    if (!submitter_) return;
    submitter_->draw(list_, background_, Screen::width(), Screen::height());
    window_->present();
}

void Renderer::sortWorld(const std::vector<WorldRenderable*>& renderables) {
    world_.clear();
    for (const WorldRenderable* renderable : renderables) {
        world_.push_back({renderable, layers_.indexOf(renderable->sortingLayer()), renderable->sortingOrder(),
                          renderable->transform().position().z});
    }
    std::stable_sort(world_.begin(), world_.end(), [](const Sorted& a, const Sorted& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
}

void Renderer::drawWorld(const Camera& camera) {
    const Rect view = camera.viewRect();
    for (const Sorted& entry : world_) {
        if (overlaps(entry.renderable->bounds(), view)) entry.renderable->populate(list_, camera);
    }
}

Result<std::shared_ptr<Texture2D>> Renderer::capture(Rect pixels) {
    if (!submitter_) return Error{"Screen capture needs a renderer; headless runs draw nothing"};
    return submitter_->capture(pixels);
}

const TextureCache* Renderer::textureCache() const { return submitter_ ? &submitter_->textures() : nullptr; }

}  // namespace engine
