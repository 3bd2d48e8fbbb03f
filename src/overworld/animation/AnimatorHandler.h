#pragma once
// Receives the animation events of its object's clips: triggers, jumps to a
// state's last frame, showing and hiding the object, destroying it, and
// disabling the animator once a one-shot state has played to its end (one
// such job at a time; any later trigger, enable or jump cancels it). A
// disabled animator keeps its last pose.
#include <string>

#include "core/GameBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
}

namespace tunefall {

class AnimatorHandler : public GameBehaviour {
public:
    void SetTrigger(std::string name);
    void EnableAnimator(bool on);
    void StopDisableAnimatorJob();
    void MoveToLastFrame(std::string state);
    void OnAnimationEnd(int keepEnabled);
    // "Active:True" or "Active:False" among "Key:Value" pairs.
    void SetActive(std::string pairs);
    void Destroy();
    void PlayJingle(std::string name);
    void OnAnimationUpdate(std::string) {}
    void MoveToLastFrameOfPrevAnimation() {}
    void PlaySE(std::string) {}
    void PlayBundledSE(std::string) {}

    bool hasDisableJob() const { return disableAnimatorJob_.isRunning(); }

    static void describe(engine::Schema<AnimatorHandler>& s) {
        s.method("SetTrigger", &AnimatorHandler::SetTrigger)
            .method("EnableAnimator", &AnimatorHandler::EnableAnimator)
            .method("StopDisableAnimatorJob", &AnimatorHandler::StopDisableAnimatorJob)
            .method("MoveToLastFrame", &AnimatorHandler::MoveToLastFrame)
            .method("OnAnimationEnd", &AnimatorHandler::OnAnimationEnd)
            .method("SetActive", &AnimatorHandler::SetActive)
            .method("Destroy", &AnimatorHandler::Destroy)
            .method("PlayJingle", &AnimatorHandler::PlayJingle)
            .method("OnAnimationUpdate", &AnimatorHandler::OnAnimationUpdate)
            .method("MoveToLastFrameOfPrevAnimation", &AnimatorHandler::MoveToLastFrameOfPrevAnimation)
            .method("PlaySE", &AnimatorHandler::PlaySE)
            .method("PlayBundledSE", &AnimatorHandler::PlayBundledSE);
    }

private:
    engine::Animator* animator();
    engine::Routine DisableWhenEnded(std::string state);

    engine::Ref<engine::Animator> animator_;
    engine::RoutineHandle disableAnimatorJob_;
};

}  // namespace tunefall
