/*
 * Lays out root canvases and turns them into draws. Each draw pass picks the live roots that
 * belong to it, sorts them and walks each with traverseCanvas, whose callbacks DrawVisitor
 * forwards to the DrawList. Layout has to run first, because the walk reads the transforms it
 * sets.
 */
#include "engine/ui/CanvasRendering.h"

#include <algorithm>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

class DrawVisitor final : public CanvasVisitor {
public:
    explicit DrawVisitor(DrawList& list) : list_(list) {}
    void visitGraphic(const Graphic& graphic, const Affine2D& toScreen, float alpha, bool) override {
        graphic.populate(list_, toScreen, alpha);
    }
    void beginClip(Rect screenRect) override { list_.pushClip(screenRect); }
    void endClip() override { list_.popClip(); }

private:
    DrawList& list_;
};

template <class Keep>
std::vector<Canvas*> rootCanvasesBySortingOrder(Keep keep) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Canvas::liveCanvases()) {
        if (canvas->isRootCanvas() && keep(*canvas)) roots.push_back(canvas);
    }
    // The sort is stable, so canvases of equal order keep their registry order and the later one
    // draws on top.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return roots;
}

void drawAll(const std::vector<Canvas*>& canvases, DrawList& list) {
    DrawVisitor visitor(list);
    for (const Canvas* canvas : canvases) traverseCanvas(*canvas, visitor);
}

}  // namespace

void layoutCanvases(SceneManager&) {
    const Vec2 screen{float(Screen::width()), float(Screen::height())};
    for (Canvas* canvas : Canvas::liveCanvases()) {
        if (canvas->isRootCanvas()) canvas->layOut(screen);
    }
}

void drawCameraCanvases(SceneManager&, const Camera& camera, DrawList& list) {
    // An overlay's drawing camera is null and never equals this address, so no canvas lands in
    // both passes.
    drawAll(rootCanvasesBySortingOrder([&](const Canvas& c) { return c.drawingCamera() == &camera; }), list);
}

void drawOverlayCanvases(SceneManager&, DrawList& list) {
    drawAll(rootCanvasesBySortingOrder([](const Canvas& c) { return c.drawsAsOverlay(); }), list);
}

}  // namespace engine
