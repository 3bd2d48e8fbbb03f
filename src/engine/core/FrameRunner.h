#pragma once
// Calls one component hook on every live component of the loaded scenes.
// The list is taken when the phase begins, in scene order, depth-first, in
// component order; a component that stops being live during the phase is
// skipped, and one that becomes live waits for the next phase. Memory is
// only released in the destroy phase, so the list's pointers stay valid.
#include <vector>

namespace engine {

class Component;
class SceneManager;

class FrameRunner {
public:
    explicit FrameRunner(SceneManager& scenes) : scenes_(scenes) {}

    void runStarts();
    void runFixedUpdate();
    void runUpdate();
    void runLateUpdate();
    void broadcastPause(bool paused);
    void broadcastFocus(bool focused);
    void broadcastQuit();

private:
    std::vector<Component*> liveComponents();
    template <class F>
    void forEachLive(F&& call);

    SceneManager& scenes_;
};

}  // namespace engine
