#pragma once
// The seam between the renderer and the interface toolkit: the renderer asks
// the toolkit to lay out every canvas for the current screen and to add the
// canvases' draws to the frame's list.
namespace engine {

class Camera;
class DrawList;
class SceneManager;

// Sizes and scales every root canvas for the current screen. Runs every
// frame, headless included, before drawing.
void layoutCanvases(SceneManager& scenes);
// Canvases that draw through `camera` (screen-space camera canvases and
// world-space canvases seen by it), after the camera's world sprites.
void drawCameraCanvases(SceneManager& scenes, const Camera& camera, DrawList& list);
// Screen-space overlay canvases, over everything, by sorting order.
void drawOverlayCanvases(SceneManager& scenes, DrawList& list);

}  // namespace engine
