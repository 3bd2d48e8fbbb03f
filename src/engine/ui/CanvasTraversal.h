#pragma once
// Walks a root canvas's subtree in drawing order (depth first, parents before
// children, components in order), active objects and enabled graphics only,
// carrying what each graphic needs: its own-space-to-screen map, the alpha of
// the canvas groups above it, whether it may take pointer hits, and the clip
// rectangles of the masks above it. Drawing and pointer hit tests share this
// walk, so what a player sees is exactly what a touch can hit.
#include "engine/math/Rect.h"
#include "engine/object/Transform.h"

namespace engine {

class Canvas;
class Graphic;

class CanvasVisitor {
public:
    virtual ~CanvasVisitor() = default;
    virtual void visitGraphic(const Graphic& graphic, const Affine2D& toScreen, float alpha, bool blocksRaycasts) = 0;
    // A mask's screen rectangle, around the mask's subtree.
    virtual void beginClip(Rect screenRect) = 0;
    virtual void endClip() = 0;
};

void traverseCanvas(const Canvas& root, CanvasVisitor& visitor);

}  // namespace engine
