#include "engine/ui/GraphicRaycast.h"

#include <algorithm>

#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

class HitVisitor final : public CanvasVisitor {
public:
    explicit HitVisitor(Vec2 point) : point_(point) {}

    void visitGraphic(const Graphic& graphic, const Affine2D& toScreen, float, bool blocksRaycasts) override {
        if (!graphic.raycastTarget() || !blocksRaycasts || clippedOut() || !toScreen.invertible()) return;
        const RectTransform* rect = graphic.rectTransform();
        if (rect && rect->rect().contains(toScreen.inverse().apply(point_))) hit_ = const_cast<Graphic*>(&graphic);
    }
    void beginClip(Rect screenRect) override { clips_.push_back(screenRect); }
    void endClip() override { clips_.pop_back(); }

    Graphic* hit() const { return hit_; }

private:
    bool clippedOut() const {
        return std::any_of(clips_.begin(), clips_.end(), [&](const Rect& clip) { return !clip.contains(point_); });
    }

    Vec2 point_;
    std::vector<Rect> clips_;
    Graphic* hit_ = nullptr;
};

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

}  // namespace

std::vector<Canvas*> canvasesInHitOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Canvas::liveCanvases()) {
        if (canvas->isRootCanvas() && (canvas->drawsAsOverlay() || canvas->drawingCamera())) roots.push_back(canvas);
    }
    // Later canvases of the same rank draw over earlier ones, so they are hit first.
    std::reverse(roots.begin(), roots.end());
    std::stable_sort(roots.begin(), roots.end(), hitsBefore);
    return roots;
}

std::optional<RaycastHit> raycastTopmost(Vec2 point) {
    for (Canvas* canvas : canvasesInHitOrder()) {
        HitVisitor visitor(point);
        traverseCanvas(*canvas, visitor);
        if (visitor.hit()) return RaycastHit{visitor.hit(), canvas};
    }
    return std::nullopt;
}

}  // namespace engine
