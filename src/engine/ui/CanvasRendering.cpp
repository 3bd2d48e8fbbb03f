#include "engine/ui/CanvasRendering.h"

namespace engine {

void layoutCanvases(SceneManager&) {}
void drawCameraCanvases(SceneManager&, const Camera&, DrawList&) {}
void drawOverlayCanvases(SceneManager&, DrawList&) {}

}  // namespace engine
