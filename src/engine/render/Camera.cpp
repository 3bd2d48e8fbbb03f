/*
 * Maps between world units and screen pixels for an orthographic view, and picks the main camera.
 * The view and pixel rectangles are worked out afresh on each call from the transform, the
 * half-height and Screen, and the point conversions are linear maps between the two.
 */
#include "engine/render/Camera.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Screen.h"
#include "engine/object/LiveRegistry.h"

namespace engine {
namespace {
const bool registered = ComponentType::registerType<Camera>();
const bool registry = LiveRegistry<Camera>::declare();
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : LiveRegistry<Camera>::live()) {
        if (camera->sceneObject().tag() == "MainCamera") return camera;
        // Remembered as the fallback while the search for the tag goes on; with no live camera the
        // result is null.
        if (!first) first = camera;
    }
    return first;
}

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    return float(Screen::width()) / float(Screen::height());
}

Rect Camera::pixelRect() const { return {0, 0, float(Screen::width()), float(Screen::height())}; }

Rect Camera::viewRect() const {
    const Vec3 centre = transform().position();
    const float halfWidth = orthographicSize_ * aspect();
    return {centre.x - halfWidth, centre.y - orthographicSize_, halfWidth * 2, orthographicSize_ * 2};
}

float Camera::pixelsPerUnit() const {
    return orthographicSize_ > 0 ? pixelRect().height / (orthographicSize_ * 2) : 0;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Rect view = viewRect();
    const Rect pixels = pixelRect();
    if (view.width == 0 || view.height == 0) return {pixels.x, pixels.y, world.z};
    return {pixels.x + (world.x - view.x) / view.width * pixels.width,
            pixels.y + (world.y - view.y) / view.height * pixels.height, world.z - transform().position().z};
}

Affine2D Camera::worldToScreen() const {
    const Rect view = viewRect();
    const Rect pixels = pixelRect();
    // A view without area would divide by zero; zero scales send every point to the corner
    // instead.
    if (view.width == 0 || view.height == 0) return {0, 0, 0, 0, pixels.x, pixels.y};
    const float sx = pixels.width / view.width;
    const float sy = pixels.height / view.height;
    // For a view 5.625 wide centred on x = 0 and 540 pixels, sx is 96 and the offset 2.8125 * 96 =
    // 270, so world x 0 lands mid-screen.
    return {sx, 0, 0, sy, pixels.x - view.x * sx, pixels.y - view.y * sy};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const Rect view = viewRect();
    const Rect pixels = pixelRect();
    return {view.x + (screen.x - pixels.x) / pixels.width * view.width,
            view.y + (screen.y - pixels.y) / pixels.height * view.height, transform().position().z};
}

}  // namespace engine
