/*
 * Keeps the registry of enabled canvases, finds roots by walking up the parent chain, and places
 * screen-space roots so that their world space equals screen pixels. layOut must have run before
 * objectToScreen gives current pixels for such a canvas, while world-space canvases are mapped
 * through their camera instead. Being a root is worked out afresh on each call, so it follows
 * canvases being enabled or disabled above.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/object/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasRendering.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LiveList.h"

namespace engine {
namespace {

const bool registered = ComponentType::registerType<Canvas>();
LiveList<Canvas> liveCanvasList;

// Scales view units to pixels, then shifts the view's corner onto the pixel rectangle's. For a
// view 10 wide from x = -5 and 200 pixels from 0, a is 20 and tx is 100, so world x 0 lands on
// pixel 100.
Affine2D cameraWorldToScreen(const Camera& camera) {
    const Rect view = camera.viewRect();
    const Rect pixels = camera.pixelRect();
    // An empty view would divide by zero below.
    if (view.width == 0 || view.height == 0) return {};
    Affine2D map;
    map.a = pixels.width / view.width;
    map.d = pixels.height / view.height;
    map.tx = pixels.x - view.x * map.a;
    map.ty = pixels.y - view.y * map.d;
    return map;
}

}  // namespace

void Canvas::describe(Schema<Canvas>& s) {
    s.field("renderMode", &Canvas::renderMode_)
        .field("worldCamera", &Canvas::worldCamera_)
        .field("sortingOrder", &Canvas::sortingOrder_);
}

void Canvas::onEnable() {
    liveCanvasList.add(this);
    // Sized at once, so the rectangle is usable before the next layout pass.
    if (isRootCanvas()) layOut({float(Screen::width()), float(Screen::height())});
}

void Canvas::onDisable() { liveCanvasList.remove(this); }

std::span<Canvas* const> Canvas::liveCanvases() { return liveCanvasList.items(); }

bool Canvas::isRootCanvas() const {
    for (SceneObject* above = sceneObject().parent(); above; above = above->parent()) {
        for (Canvas* canvas : above->getComponents<Canvas>()) {
            if (canvas->isActiveAndEnabled()) return false;
        }
    }
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (SceneObject* above = sceneObject().parent(); above; above = above->parent()) {
        for (Canvas* canvas : above->getComponents<Canvas>()) {
            // No early exit: each enabled canvas higher up replaces the previous one, so the
            // topmost wins.
            if (canvas->isActiveAndEnabled()) root = canvas;
        }
    }
    return root;
}

bool Canvas::drawsAsOverlay() const {
    return renderMode_ == RenderMode::ScreenSpaceOverlay ||
           (renderMode_ == RenderMode::ScreenSpaceCamera && !worldCamera_);
}

Camera* Canvas::drawingCamera() const {
    if (drawsAsOverlay()) return nullptr;
    if (Camera* camera = worldCamera_.get()) return camera;
    // Reached only by a world-space canvas without a camera, since the other modes count as
    // overlays then.
    return Camera::main();
}

Affine2D Canvas::worldToScreen() const {
    if (renderMode_ != RenderMode::WorldSpace) return {};
    const Camera* camera = drawingCamera();
    return camera ? cameraWorldToScreen(*camera) : Affine2D{};
}

void Canvas::layOut(Vec2 screen) {
    RectTransform* rect = rectTransform();
    if (renderMode_ == RenderMode::WorldSpace || !rect) {
        scaleFactor_ = 1;
        // Drops the size that an earlier screen-space layout may have driven.
        if (rect) rect->setDrivenSize(std::nullopt);
        return;
    }
    const CanvasScaler* scaler = getComponent<CanvasScaler>();
    scaleFactor_ = scaler && scaler->isActiveAndEnabled() ? scaler->computeScaleFactor(screen) : 1;
    // With a 1080x1920 screen and factor 2, the canvas is 540x960 units, and the scale set below
    // brings it back to full size.
    rect->setDrivenSize(screen / scaleFactor_);
    // The screen is the same whatever the canvas hangs under (a stage that is
    // scaled to the camera, say), so the parent's rotation and scale are undone.
    rect->setRotation(0);
    const Transform* parent = rect->parentTransform();
    const Vec3 parentScale = parent ? parent->lossyScale() : Vec3::one();
    // A zero parent scale cannot be undone, so 1 stands in for its inverse.
    const auto undo = [](float scale) { return scale != 0 ? 1 / scale : 1.0f; };
    rect->setLocalScale({scaleFactor_ * undo(parentScale.x), scaleFactor_ * undo(parentScale.y), 1});
    const Vec2 pivot = rect->pivot();
    // Puts the corner at pixel (0, 0): a pivot of 0.5 on a 1080 wide screen sits at x 540. Depth
    // is kept.
    rect->setPosition({pivot.x * screen.x, pivot.y * screen.y, rect->position().z});
}

void Canvas::forceUpdateCanvases() { layoutCanvases(Engine::require().scenes()); }

// Unlike Canvas::rootCanvas, this passes over a disabled canvas on the object itself, so the
// result can be null.
Canvas* rootCanvasOf(const SceneObject& object) {
    Canvas* root = nullptr;
    for (const SceneObject* at = &object; at; at = at->parent()) {
        at->forEachComponent<Canvas>([&root](Canvas& canvas) {
            if (canvas.isActiveAndEnabled()) root = &canvas;
        });
    }
    return root;
}

Affine2D objectToScreen(const SceneObject& object) {
    const Affine2D toWorld = object.transform().localToWorld();
    const Canvas* canvas = rootCanvasOf(object);
    return canvas ? toWorld.then(canvas->worldToScreen()) : toWorld;
}

Rect screenBounds(const Affine2D& toScreen, const Rect& local) {
    // Under rotation any corner can be the extreme one, so all four are mapped.
    const Vec2 corners[4] = {toScreen.apply({local.x, local.y}), toScreen.apply({local.xMax(), local.y}),
                             toScreen.apply({local.xMax(), local.yMax()}), toScreen.apply({local.x, local.yMax()})};
    Vec2 low = corners[0], high = corners[0];
    for (const Vec2& c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
