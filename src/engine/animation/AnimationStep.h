#pragma once
// Advances every active, enabled animator once per frame, after the frame's
// update steps and routines (so triggers set there act in the same frame) and
// before the late steps. Animators are advanced in the order they became
// live; the list is taken when the step begins, so an animator enabled by an
// animation event waits for the next frame and one disabled or destroyed by
// an event is skipped.
namespace engine {

class Animator;
class SceneManager;

void advanceAnimators(SceneManager& scenes, float deltaTime);

// Kept by Animator's enable and disable hooks.
void addLiveAnimator(Animator& animator);
void removeLiveAnimator(Animator& animator);

}  // namespace engine
