#pragma once
// Advances every active animator once per frame, after the frame's update
// steps and routines (so triggers set there act in the same frame) and
// before the late steps.
namespace engine {

class SceneManager;

void advanceAnimators(SceneManager& scenes, float deltaTime);

}  // namespace engine
