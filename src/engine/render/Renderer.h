#pragma once
// Builds the frame's draw list from the scenes (cameras in depth order, each
// with its world sprites sorted by sorting layer, order in layer and depth,
// then its canvases; overlay canvases last) and submits it to the window's
// SDL renderer when there is one. Headless runs build the list and lay out
// the interface but draw nothing.
#include "engine/render/DrawList.h"

namespace engine {

class SceneManager;
class Window;

class Renderer {
public:
    explicit Renderer(Window* window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void renderFrame(SceneManager& scenes);
    const DrawList& lastFrame() const { return list_; }

private:
    Window* window_;
    DrawList list_;
};

}  // namespace engine
