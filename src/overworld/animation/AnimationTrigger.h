#pragma once
// Triggers fired by other parts of the game (DoTrigger): AnimationTrigger
// sets one trigger on its animators; AnimationTick does so on every beat of
// the song's beat clock; AnimationEndTrigger is a flag a clip's last event
// raises.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "overworld/DoTrigger.h"
#include "rhythm/IBeatTick.h"

namespace tunefall {

class AnimationTrigger : public DoTrigger {
public:
    std::vector<engine::Ref<engine::Animator>> animators;
    std::string triggerName;

    void Trigger() override;

    static void describe(engine::Schema<AnimationTrigger>& s) {
        s.base<DoTrigger>()
            .field("animators", &AnimationTrigger::animators)
            .field("triggerName", &AnimationTrigger::triggerName);
    }
};

class AnimationTick : public AnimationTrigger, public IBeatTick {
public:
    void Tick(int bpm) override;

    static void describe(engine::Schema<AnimationTick>& s) { s.base<AnimationTrigger>(); }
};

class AnimationEndTrigger : public engine::Component {
public:
    bool isEnded = false;

    void EndAnimation() { isEnded = true; }

    static void describe(engine::Schema<AnimationEndTrigger>& s) {
        s.method("EndAnimation", &AnimationEndTrigger::EndAnimation);
    }
};

}  // namespace tunefall
