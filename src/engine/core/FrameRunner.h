#pragma once
// Calls one component hook on every live component of the loaded scenes.
// The list is taken when the phase begins, in scene order, depth-first, in
// component order; a component that stops being live during the phase is
// skipped, and one that becomes live waits for the next phase. Memory is
// only released at the end of the frame, so the list's pointers stay valid.
// The lists come from the live index (LiveIndex.h), which holds for each
// frame hook only the components whose type overrides it; the broadcasts,
// rare, walk the scenes.
#include <vector>

namespace engine {

class Component;
class LiveIndex;
class SceneManager;

class FrameRunner {
public:
    FrameRunner(SceneManager& scenes, LiveIndex& live) : scenes_(scenes), live_(live) {}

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
    LiveIndex& live_;
};

}  // namespace engine
