/*
 * Registers the trigger components and sets one named trigger on each listed animator; a beat tick
 * goes through the same Trigger call, ignoring the tempo.
 */
#include "overworld/animation/AnimationTrigger.h"

#include "engine/object/ComponentType.h"

namespace tunefall {
namespace {
const bool triggerRegistered = engine::ComponentType::registerType<AnimationTrigger>();
const bool tickRegistered = engine::ComponentType::registerType<AnimationTick>();
const bool endRegistered = engine::ComponentType::registerType<AnimationEndTrigger>();
}  // namespace

void AnimationTrigger::Trigger() {
    for (const engine::Ref<engine::Animator>& animator : animators) {
        // References that no longer resolve are skipped.
        if (engine::Animator* target = animator.get()) target->setTrigger(triggerName);
    }
}

void AnimationTick::Tick(int) { Trigger(); }

}  // namespace tunefall
