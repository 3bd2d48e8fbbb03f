#pragma once
// Builds the frame's draw list from the scenes and submits it to the window's
// SDL renderer when there is one. Order: canvases are laid out; then each
// active camera in increasing depth (ties in scene order) adds its world
// renderables that it can see, sorted by sorting layer, order in layer, depth
// (farther first) and scene order, then its canvases; overlay canvases come
// last. The frame is cleared with the first camera's background colour (tinted
// by the frame's light when the camera's background is lit).
// Without a camera the world is not drawn; canvases still are. Headless runs
// build the list and lay out the interface but draw nothing.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"
#include "engine/util/Result.h"

namespace engine {

class Camera;
class FrameSubmitter;
class SceneManager;
class TextureCache;
class WorldRenderable;
class Window;

class Renderer {
public:
    static constexpr Color kNoCameraBackground = Color::black();

    explicit Renderer(Window* window, std::vector<std::string> sortingLayers = {std::string(SortingLayers::kDefault)});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void renderFrame(SceneManager& scenes);
    const DrawList& lastFrame() const { return list_; }
    Color lastBackground() const { return background_; }

    // Pixels of the last rendered frame (bottom-left origin, cut to the
    // screen). Fails without a renderer (headless) or before the first frame.
    Result<std::shared_ptr<Texture2D>> capture(Rect pixels);
    // The device copies of textures; none without a renderer.
    const TextureCache* textureCache() const;
    // Uploads pictures ahead of their first draw, a share each frame (see
    // TextureCache); true once all are on the device, at once when headless.
    bool uploadAhead(std::span<const std::shared_ptr<const Texture2D>> textures);
    SortingLayers& sortingLayers() { return layers_; }

private:
    struct Sorted {
        const WorldRenderable* renderable;
        int layer;
        int order;
        float depth;
    };
    void sortWorld();
    void drawWorld(const Camera& camera);

    Window* window_;
    std::unique_ptr<FrameSubmitter> submitter_;
    SortingLayers layers_;
    DrawList list_;
    std::vector<Sorted> world_;
    std::vector<const Camera*> cameras_;
    Color background_ = kNoCameraBackground;
};

}  // namespace engine
