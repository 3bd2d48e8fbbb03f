#include "engine/ui/GraphicRaycast.h"

#include <algorithm>

#include "engine/object/LiveRegistry.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

struct HitRank {
    bool overlay;
    float cameraDepth;
    int sortingOrder;
};

HitRank rankOf(const Canvas& canvas) {
    const Camera* camera = canvas.drawingCamera();
    return {canvas.drawsAsOverlay(), camera ? camera->depth() : 0.0f, canvas.sortingOrder()};
}

bool hitsBefore(const Canvas* a, const Canvas* b) {
    const HitRank ra = rankOf(*a), rb = rankOf(*b);
    if (ra.overlay != rb.overlay) return ra.overlay;
    if (ra.cameraDepth != rb.cameraDepth) return ra.cameraDepth > rb.cameraDepth;
    return ra.sortingOrder > rb.sortingOrder;
}

template <class T>
bool hasLive(const SceneObject& object) {
    bool found = false;
    object.forEachComponent<T>([&found](T& component) { found = found || component.isActiveAndEnabled(); });
    return found;
}

// The masks and groups from the graphic's object up to its root canvas's
// object, as the drawing walk meets them: every mask must hold the point and
// no group may let raycasts through.
bool reachable(const Graphic& graphic, const Canvas& root, const Affine2D& worldToScreen, Vec2 point) {
    for (const SceneObject* at = &graphic.sceneObject(); at; at = at->parent()) {
        bool blocks = true;
        at->forEachComponent<CanvasGroup>([&blocks](CanvasGroup& group) {
            if (group.isActiveAndEnabled() && !group.blocksRaycasts()) blocks = false;
        });
        if (!blocks) return false;
        if (const RectTransform* rect = at->rectTransform(); rect && hasLive<RectMask2D>(*at)) {
            if (!screenBounds(at->transform().localToWorld().then(worldToScreen), rect->rect()).contains(point)) {
                return false;
            }
        }
        if (at == &root.sceneObject()) return true;
    }
    return true;
}

// Whether the point falls in the graphic's rectangle as drawn.
bool covers(const Graphic& graphic, const Affine2D& worldToScreen, Vec2 point) {
    const RectTransform* rect = graphic.rectTransform();
    if (!rect) return false;
    const Affine2D toScreen = graphic.transform().localToWorld().then(worldToScreen);
    return toScreen.invertible() && rect->rect().contains(toScreen.inverse().apply(point));
}

bool takesHits(const Canvas& canvas) {
    return canvas.isRootCanvas() && (canvas.drawsAsOverlay() || canvas.drawingCamera());
}

}  // namespace

std::vector<Canvas*> canvasesInHitOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Canvas::liveCanvases()) {
        if (takesHits(*canvas)) roots.push_back(canvas);
    }
    // Later canvases of the same rank draw over earlier ones, so they are hit first.
    std::reverse(roots.begin(), roots.end());
    std::stable_sort(roots.begin(), roots.end(), hitsBefore);
    return roots;
}

// Only the live raycast targets are tried, not every object of every
// canvas: for each one under the point, the canvas that draws it; the
// winner is on the canvas hit first, and drawn last on it (scene order).
std::optional<RaycastHit> raycastTopmost(Vec2 point) {
    std::optional<RaycastHit> best;
    std::vector<Canvas*> order;
    for (Graphic* graphic : LiveRegistry<Graphic>::live()) {
        if (!graphic->raycastTarget()) continue;
        Canvas* root = rootCanvasOf(graphic->sceneObject());
        if (!root || !takesHits(*root)) continue;
        const Affine2D worldToScreen = root->worldToScreen();
        if (!covers(*graphic, worldToScreen, point) || !reachable(*graphic, *root, worldToScreen, point)) continue;
        if (best && best->canvas != root) {
            if (order.empty()) order = canvasesInHitOrder();
            const auto rankOfCanvas = [&order](const Canvas* canvas) {
                return std::find(order.begin(), order.end(), canvas) - order.begin();
            };
            if (rankOfCanvas(root) > rankOfCanvas(best->canvas)) continue;
        }
        best = RaycastHit{graphic, root};
    }
    return best;
}

}  // namespace engine
