#pragma once
// Wall-clock seconds one engine step spent, split where a profile of the
// frame loop is usually read: the game's logic (every phase up to the scene
// switch, and the end-of-frame routines) and the rendering (layout, the draw
// list and its submission).
namespace engine {

struct FrameTimings {
    double logicSeconds = 0;
    double renderSeconds = 0;

    double totalSeconds() const { return logicSeconds + renderSeconds; }
};

}  // namespace engine
