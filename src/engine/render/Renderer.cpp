#include "engine/render/Renderer.h"

#include "engine/render/Window.h"
#include "engine/ui/CanvasRendering.h"

namespace engine {

Renderer::Renderer(Window* window) : window_(window) {}
Renderer::~Renderer() = default;

void Renderer::renderFrame(SceneManager& scenes) {
    list_.clear();
    layoutCanvases(scenes);
    drawOverlayCanvases(scenes, list_);
    if (window_) window_->present();
}

}  // namespace engine
