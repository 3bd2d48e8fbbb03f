#pragma once
// Plays an animation controller on its object: one state machine per layer,
// each in one state (or blending from one state into the next during a
// transition). Per frame and layer (advanceAnimators, after the update
// routines): the playing states' clocks advance, a finished transition
// completes, otherwise the first transition that may be taken starts (any-state
// transitions first, then the current state's, in authored order; taking one
// clears the triggers its conditions test), the clips' pose is written, then
// the animation events passed are sent. Later layers write over earlier ones.
//
// The parameters (triggers, bools, ints, floats) come from the controller
// asset; values are set by exact name. A disabled animator keeps its pose
// and its clocks; enabled again, it carries on from where it stopped.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorBinding.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

template <>
struct EnumNames<AnimatorUpdateMode> {
    static constexpr std::array<std::pair<std::string_view, AnimatorUpdateMode>, 2> values{
        {{"normal", AnimatorUpdateMode::Normal}, {"unscaledTime", AnimatorUpdateMode::UnscaledTime}}};
};

struct AnimatorStateInfo {
    std::string name;          // empty when the layer has no state
    float normalizedTime = 0;  // the integer part counts loops; a one-shot state reads >= 1 once finished
    float length = 0;          // seconds
    bool loop = false;
    float speed = 1;            // the state's authored speed
    float speedMultiplier = 1;  // its speed parameter's value (1 without one)

    bool isName(std::string_view state) const { return name == state; }
};

class Animator : public Component {
public:
    const std::vector<AnimatorParameter>& parameters() const;
    bool hasParameter(std::string_view name) const;

    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // A new controller starts over: default states, default parameter values.
    void setController(std::shared_ptr<const AnimatorController> controller) { controller_ = std::move(controller); }

    // Jumps to `state` at `normalizedTime` (cancelling any transition); the
    // pose follows at the next advance. Unknown states or layers log a warning.
    void play(std::string_view state, int layer = 0, float normalizedTime = 0);
    // Blends from the current state into `state` over `durationSeconds`.
    void crossFade(std::string_view state, float durationSeconds, int layer = 0);

    AnimatorStateInfo getCurrentStateInfo(int layer = 0) const;
    // The state being blended into, while in transition.
    std::optional<AnimatorStateInfo> getNextStateInfo(int layer = 0) const;
    bool isInTransition(int layer = 0) const;
    int layerCount() const;

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // One step of `deltaSeconds` (before the animator's speed). The engine
    // calls this once per frame for every live animator.
    void advance(float deltaSeconds);
    // Looks the clips' target objects up again (after children were added
    // or replaced).
    void rebind() { binding_.clear(); }

    static void describe(Schema<Animator>& s) {
        s.field("controller", &Animator::controller_)
            .field("speed", &Animator::speed_)
            .field("updateMode", &Animator::updateMode_);
    }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // The clock of one state being played.
    struct Playback {
        int state = -1;
        double time = 0;    // seconds since entry, scaled by speed; grows past the length
        bool fresh = true;  // events at exactly the entry time are still due
    };
    struct LayerRun {
        Playback current;
        Playback next;  // state >= 0 while in transition
        float blendElapsed = 0;
        float blendDuration = 0;
        std::vector<float> blendStart;  // per curve of the next state: its value when the blend began
        unsigned generation = 0;        // bumped by play and crossFade
    };
    struct DueEvent {
        const AnimationClip* clip;
        const AnimationEvent* event;
    };

    const AnimatorParameter* find(std::string_view name, AnimatorParameterType type) const;
    void warnMissing(std::string_view name) const;
    int valueIndex(std::string_view name, AnimatorParameterType type);

    // Parameter values and layer clocks belong to one controller; they are
    // rebuilt when the controller changes, also when a scene or template
    // wrote the field directly. Hence const readers may bind too.
    void ensureBound() const;
    void ensureTargets();
    const AnimatorLayer* layerAt(int layer) const;
    int stateIndexOrWarn(std::string_view state, int layer);
    AnimatorStateInfo infoOf(const AnimatorLayer& layer, const Playback& playback) const;
    float stateSpeed(const AnimatorState& state) const;

    void advanceLayer(std::size_t index, float deltaSeconds);
    void advancePlayback(const AnimatorLayer& layer, Playback& playback, float deltaSeconds,
                         std::vector<DueEvent>& due) const;
    const AnimatorTransition* chooseTransition(const AnimatorLayer& layer, const LayerRun& run, double before,
                                               bool fresh) const;
    bool conditionsHold(const AnimatorTransition& transition) const;
    void consumeTriggers(const AnimatorTransition& transition);
    void startTransition(std::size_t layerIndex, int target, float duration);
    void writePose(std::size_t layerIndex);
    void writeBlend(std::size_t layerIndex, const LayerRun& run);
    void writeSprites(const AnimationClip& clip, const AnimatorBinding::StateSlots& slots, double time);
    void sendEvents(const std::vector<DueEvent>& due, std::size_t layerIndex, unsigned generation);
    void deliver(const AnimationClip& clip, const AnimationEvent& event);

    std::shared_ptr<const AnimatorController> controller_;
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;

    // Holding the bound controller keeps its address from being reused by a
    // new one, which would then look already bound.
    mutable std::shared_ptr<const AnimatorController> bound_;
    mutable std::vector<float> values_;
    mutable std::vector<LayerRun> layers_;
    mutable AnimatorBinding binding_;
    std::vector<float> blendFrom_;     // per curve slot, scratch of writeBlend
    std::vector<unsigned> blendMark_;  // per curve slot, which pass of writeBlend touched it
    unsigned blendPass_ = 0;
};

}  // namespace engine
