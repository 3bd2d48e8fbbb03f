#pragma once
// Finds the interface graphic a screen point lands on. Canvases are tried
// from the top down: overlay canvases first, higher sorting order first, then
// the canvases of cameras, higher camera depth first; inside a canvas the
// graphic drawn last wins. Only raycast targets count, only inside every mask
// above them, and not under a canvas group that lets raycasts through.
#include <optional>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

class Canvas;
class Graphic;

struct RaycastHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

std::optional<RaycastHit> raycastTopmost(Vec2 screenPoint);
// Root canvases in the order pointer hits try them.
std::vector<Canvas*> canvasesInHitOrder();

}  // namespace engine
