#include "engine/animation/AnimationStep.h"

#include <algorithm>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/RunLocal.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

RunLocal<std::vector<Animator*>> liveAnimators;

}  // namespace

void addLiveAnimator(Animator& animator) { liveAnimators->push_back(&animator); }

void removeLiveAnimator(Animator& animator) {
    auto& live = liveAnimators.get();
    live.erase(std::remove(live.begin(), live.end(), &animator), live.end());
}

void advanceAnimators(SceneManager& /*scenes*/, float deltaTime) {
    // Memory of anything destroyed during the step is kept until the end of
    // the frame, so the copied pointers stay valid.
    const std::vector<Animator*> animators = liveAnimators.get();
    const float unscaled = Time::unscaledDeltaTime();
    for (Animator* animator : animators) {
        if (!animator->isActiveAndEnabled()) continue;
        animator->advance(animator->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : deltaTime);
    }
}

}  // namespace engine
