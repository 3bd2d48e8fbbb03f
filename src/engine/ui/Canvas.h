#pragma once
// The root of an interface tree. A root canvas (one with no enabled canvas
// above it) of a screen-space mode is sized to the screen every frame: its
// rectangle gets the screen size divided by the scale factor, its scale is the
// scale factor and it sits so that its own space lands on screen pixels. The
// world positions of everything under it are therefore screen pixels. A
// world-space canvas keeps its transform and is seen through a camera.
//
// Live canvases are kept in a registry (added on enable, removed on disable)
// so the renderer and the event system never walk the whole scene.
#include <span>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode) { renderMode_ = mode; }
    // The camera of a screen-space camera canvas, or the one a world-space
    // canvas is seen through (none: the main camera). A screen-space camera
    // canvas without a camera draws like an overlay.
    Camera* worldCamera() const { return worldCamera_.get(); }
    void setWorldCamera(Camera* camera) { worldCamera_ = camera; }
    // Higher orders draw over lower ones and take pointer hits first.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // The scale factor applied at the last layout (1 for world canvases).
    float scaleFactor() const { return scaleFactor_; }
    bool isRootCanvas() const;
    // The root canvas this one belongs to (itself when it is a root).
    Canvas* rootCanvas();
    // Draws like an overlay: overlay mode, or camera mode without a camera.
    bool drawsAsOverlay() const;
    // The camera a camera or world canvas draws through; none for overlays.
    Camera* drawingCamera() const;
    // Maps the canvas root's world space to screen pixels.
    Affine2D worldToScreen() const;

    // Lays out every canvas now, instead of waiting for the frame's render.
    static void forceUpdateCanvases();
    // Live root and nested canvases, in the order they were enabled.
    static std::span<Canvas* const> liveCanvases();

    // Sizes and places a root screen-space canvas for a screen of this size.
    void layOut(Vec2 screenSize);

    static void describe(Schema<Canvas>& s);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
};

template <>
struct EnumNames<Canvas::RenderMode> {
    static constexpr std::array<std::pair<std::string_view, Canvas::RenderMode>, 3> values{
        {{"screenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay},
         {"screenSpaceCamera", Canvas::RenderMode::ScreenSpaceCamera},
         {"worldSpace", Canvas::RenderMode::WorldSpace}}};
};

// The canvas an interface object is drawn by: the root canvas above it, or none.
Canvas* rootCanvasOf(const SceneObject& object);
// Maps an interface object's own space (its rect() coordinates) to screen pixels.
Affine2D objectToScreen(const SceneObject& object);
// The smallest screen rectangle holding `local` mapped by `toScreen`.
Rect screenBounds(const Affine2D& toScreen, const Rect& local);

}  // namespace engine
