/*
 * Runs a controller's state machine for one object: each advance moves the clocks of every layer,
 * picks a transition, writes the pose and sends the clip events that fell due. Parameter values,
 * layer runs and target bindings all belong to bound_, so methods go through ensureBound before
 * using them; it rebuilds them when controller_ has changed. Within a layer, events are collected
 * while the clocks move but sent last, because a handler may play another state, swap the
 * controller or destroy the object.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationStep.h"
#include "engine/log/Log.h"
#include "engine/math/ClampedNumber.h"
#include "engine/object/SceneObject.h"

namespace engine {
namespace {

// Frame times are sums of float deltas: a key, event or exit time that the
// clock misses by less than this still counts as reached.
constexpr double kTimeTolerance = 1e-6;
// Events of at most this many loops are sent in one frame (a frame delta is
// never clamped, so a resumed game could otherwise send millions).
constexpr long kMaxLoopsPerFrame = 1000;

// The part of a state's clock one frame covers: [low or (low, high].
struct Window {
    double low = 0;
    bool closedLow = false;
    double high = 0;

    bool contains(double t) const { return (closedLow ? t >= low : t > low) && t <= high; }
    // A stopped clock has high equal to low: that is not empty, yet the open low end still keeps
    // every time out.
    bool empty() const { return high < low; }
};

// A fresh clock includes its start, so an event at time 0 is sent on the first frame. Later
// windows leave out the low end, which the previous frame covered. Both ends shift by the same
// tolerance, so windows meet without gap or overlap: clocks 0, 0.1, 0.2 give [0, 0.100001] and
// (0.100001, 0.200001]. A clock that runs back by more than the tolerance gives an empty window.
Window windowOf(double before, double now, bool fresh) {
    return fresh ? Window{before, true, now + kTimeTolerance} : Window{before + kTimeTolerance, false, now + kTimeTolerance};
}

// Where a clock reading falls in the clip: wrapped for looping clips, held at
// the ends for one-shot clips.
double clipTime(const AnimatorState& state, double time) {
    const double length = state.length();
    const double shifted = time + kTimeTolerance;
    if (state.loop()) {
        double phase = std::fmod(shifted, length);
        // fmod keeps the sign of its first operand, so a clock below zero needs one more length:
        // -0.2 in a clip of 0.5 becomes about 0.3.
        return phase < 0 ? phase + length : phase;
    }
    return std::clamp(shifted, 0.0, length);
}

// Whether the window reaches the normalised exit time: once for a one-shot
// state (and stays reached), on every loop for a looping state with an exit
// time below 1, once at that absolute time for a looping state otherwise.
bool exitReached(const AnimatorState& state, float exitTime, const Window& window) {
    const double length = state.length();
    const double mark = exitTime * length;
    if (!state.loop()) return window.high >= mark;
    if (window.empty()) return false;
    if (exitTime >= 1) return window.contains(mark);
    // A window at least one loop long crosses the mark at whatever phase it starts.
    if (window.high - window.low >= length) return true;
    // Finds the last loop whose mark is not after low; a window shorter than a loop can hold only
    // that mark or the next. With length 0.5 and exit time 0.8 the mark is 0.4; the window (0.85,
    // 0.95] gives first = 0, tests 0.4 and 0.9, and hits 0.9.
    const double first = std::max(0.0, std::floor((window.low - mark) / length));
    return window.contains(mark + first * length) || window.contains(mark + (first + 1) * length);
}

std::string_view argumentKind(const MethodArgument& argument) {
    // The cases follow the order of the alternatives in MethodArgument and must change with it.
    switch (argument.index()) {
        case 0: return "no argument";
        case 1: return "a bool";
        case 2: return "an integer";
        case 3: return "a number";
        case 4: return "a string";
        default: return "an object";
    }
}

}  // namespace

// ---- parameters ----

const std::vector<AnimatorParameter>& Animator::parameters() const {
    static const std::vector<AnimatorParameter> none;
    return controller_ ? controller_->parameters : none;
}

bool Animator::hasParameter(std::string_view name) const {
    for (const auto& parameter : parameters()) {
        if (parameter.name == name) return true;
    }
    return false;
}

const AnimatorParameter* Animator::find(std::string_view name, AnimatorParameterType type) const {
    for (const auto& parameter : parameters()) {
        if (parameter.name == name && parameter.type == type) return &parameter;
    }
    warnMissing(name);
    return nullptr;
}

void Animator::warnMissing(std::string_view name) const {
    Log::warning("Animator on " + sceneObject().name() + " has no parameter '" + std::string(name) + "'");
}

// Returns -1 after find has logged the problem; a parameter of the right name but another type
// counts as missing too. The offset in the parameter list is also the index into values_, because
// ensureBound fills values_ in that order. Binding here lets setters work before the first
// advance.
int Animator::valueIndex(std::string_view name, AnimatorParameterType type) {
    const AnimatorParameter* parameter = find(name, type);
    if (!parameter) return -1;
    ensureBound();
    return static_cast<int>(parameter - parameters().data());
}

// The trigger stays set until a transition that tests it is taken or resetTrigger clears it.
// Transitions are not chosen during a blend, so a trigger set then waits for the blend to end.
void Animator::setTrigger(std::string_view name) {
    if (int index = valueIndex(name, AnimatorParameterType::Trigger); index >= 0) values_[index] = 1;
}

void Animator::resetTrigger(std::string_view name) {
    if (int index = valueIndex(name, AnimatorParameterType::Trigger); index >= 0) values_[index] = 0;
}

bool Animator::isTriggerSet(std::string_view name) const { return getFloat(name) != 0; }

void Animator::setBool(std::string_view name, bool value) {
    if (int index = valueIndex(name, AnimatorParameterType::Bool); index >= 0) values_[index] = value ? 1.0f : 0.0f;
}

bool Animator::getBool(std::string_view name) const { return getFloat(name) != 0; }

void Animator::setInteger(std::string_view name, int value) {
    if (int index = valueIndex(name, AnimatorParameterType::Int); index >= 0) {
        // All parameter types share one float array; integers up to 16,777,216 in magnitude are
        // stored exactly.
        values_[index] = static_cast<float>(value);
    }
}

int Animator::getInteger(std::string_view name) const { return clampedInt(getFloat(name), name); }

void Animator::setFloat(std::string_view name, float value) {
    if (int index = valueIndex(name, AnimatorParameterType::Float); index >= 0) values_[index] = value;
}

// Looks up by name alone, so the getters built on it do not check the type. Without a controller,
// or for a name without an index, the result is 0.
float Animator::getFloat(std::string_view name) const {
    if (!controller_) return 0;
    ensureBound();
    const int index = controller_->parameterIndex(name);
    return index < 0 ? 0 : values_[static_cast<std::size_t>(index)];
}

// ---- binding ----

void Animator::ensureBound() const {
    // Const getters come through here too, so a new controller takes effect on the first access,
    // not just on the next frame. The swap discards parameter values, running states and blends; a
    // null controller leaves everything empty.
    if (bound_ == controller_) return;
    bound_ = controller_;
    binding_.clear();
    values_.clear();
    layers_.clear();
    if (!bound_) return;
    for (const auto& parameter : bound_->parameters) {
        // A trigger starts unset whatever default its parameter carries.
        values_.push_back(parameter.type == AnimatorParameterType::Trigger ? 0.0f : parameter.defaultValue);
    }
    for (const auto& layer : bound_->layers) {
        LayerRun run;
        run.current.state = layer.defaultIndex;
        layers_.push_back(std::move(run));
    }
}

void Animator::ensureTargets() {
    // Kept apart from ensureBound so that reading or setting parameters does not look up targets;
    // advance and startTransition ask for them when needed.
    if (bound_ && !binding_.built()) binding_.build(sceneObject(), *bound_);
}

const AnimatorLayer* Animator::layerAt(int layer) const {
    ensureBound();
    if (!bound_ || layer < 0 || static_cast<std::size_t>(layer) >= bound_->layers.size()) return nullptr;
    return &bound_->layers[static_cast<std::size_t>(layer)];
}

// ---- playing ----

void Animator::play(std::string_view state, int layer, float normalizedTime) {
    const int target = stateIndexOrWarn(state, layer);
    if (target < 0) return;
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const auto& definition = bound_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(target)];
    // Normalized time 0.5 in a state 2 seconds long starts the clock at 1.0. The playback is
    // marked fresh, so an event exactly at the starting point is still sent.
    run.current = Playback{target, static_cast<double>(normalizedTime) * definition.length(), true};
    run.next = Playback{};
    run.blendStart.clear();
    // Tells a sendEvents loop that may be running further up the stack that its remaining events
    // belong to a state that was left.
    ++run.generation;
}

void Animator::crossFade(std::string_view state, float durationSeconds, int layer) {
    if (durationSeconds <= 0) return play(state, layer, 0);
    const int target = stateIndexOrWarn(state, layer);
    if (target < 0) return;
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    // A layer holds only two playbacks, so a blend already under way is cut short: its incoming
    // state becomes the outgoing one and keeps its clock.
    if (run.next.state >= 0) run.current = run.next;
    startTransition(static_cast<std::size_t>(layer), target, durationSeconds);
    ++run.generation;
}

int Animator::stateIndexOrWarn(std::string_view state, int layer) {
    const AnimatorLayer* definition = layerAt(layer);
    if (!definition) {
        Log::warning("Animator on " + sceneObject().name() + " has no layer " + std::to_string(layer));
        return -1;
    }
    const int index = definition->stateIndex(state);
    if (index < 0) Log::warning("Animator on " + sceneObject().name() + " has no state '" + std::string(state) + "'");
    return index;
}

float Animator::stateSpeed(const AnimatorState& state) const {
    if (state.speedParameterIndex < 0) return state.speed;
    // The parameter multiplies the authored speed: 1.5 with a parameter of 2 plays at 3, a
    // parameter of 0 freezes the state and a negative one runs it backwards.
    return state.speed * values_[static_cast<std::size_t>(state.speedParameterIndex)];
}

AnimatorStateInfo Animator::infoOf(const AnimatorLayer& layer, const Playback& playback) const {
    AnimatorStateInfo info;
    if (playback.state < 0) return info;
    const AnimatorState& state = layer.states[static_cast<std::size_t>(playback.state)];
    info.name = state.name;
    info.length = state.length();
    info.loop = state.loop();
    // Not wrapped, so the whole part counts loops: a clock of 1.25 in a state of length 0.5 reads
    // 2.5.
    info.normalizedTime = static_cast<float>(playback.time / info.length);
    info.speed = state.speed;
    if (state.speedParameterIndex >= 0) info.speedMultiplier = values_[static_cast<std::size_t>(state.speedParameterIndex)];
    return info;
}

AnimatorStateInfo Animator::getCurrentStateInfo(int layer) const {
    const AnimatorLayer* definition = layerAt(layer);
    return definition ? infoOf(*definition, layers_[static_cast<std::size_t>(layer)].current) : AnimatorStateInfo{};
}

std::optional<AnimatorStateInfo> Animator::getNextStateInfo(int layer) const {
    if (!isInTransition(layer)) return std::nullopt;
    // isInTransition has already shown that the layer exists and next holds a state, so layerAt
    // cannot return null here.
    return infoOf(*layerAt(layer), layers_[static_cast<std::size_t>(layer)].next);
}

bool Animator::isInTransition(int layer) const {
    return layerAt(layer) && layers_[static_cast<std::size_t>(layer)].next.state >= 0;
}

int Animator::layerCount() const {
    ensureBound();
    return static_cast<int>(layers_.size());
}

// ---- the frame ----

void Animator::advance(float deltaSeconds) {
    ensureBound();
    if (!bound_) return;
    ensureTargets();
    // Lets the loop notice a controller swapped by an event handler, after which the layer index
    // no longer refers to the same layers.
    const auto controller = bound_;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        advanceLayer(i, deltaSeconds * speed_);
        if (isDestroyed() || bound_ != controller) return;  // an event handler replaced or removed us
    }
}

void Animator::advanceLayer(std::size_t index, float deltaSeconds) {
    const AnimatorLayer& layer = bound_->layers[index];
    LayerRun& run = layers_[index];
    if (run.current.state < 0) return;
    const unsigned generation = run.generation;
    // Both values are saved because advancePlayback overwrites them, and chooseTransition must
    // judge exit times by the same window the events used.
    const double before = run.current.time;
    const bool fresh = run.current.fresh;
    std::vector<DueEvent> due;
    advancePlayback(layer, run.current, deltaSeconds, due);
    if (run.next.state >= 0) {
        // During a blend both clocks run and both states send events, the outgoing state's first.
        advancePlayback(layer, run.next, deltaSeconds, due);
        // The delta already includes the animator's speed, so at speed 2 a blend of 0.25 seconds
        // takes 0.125. The absolute value lets a blend finish when the animator runs backwards;
        // the speeds of the states play no part.
        run.blendElapsed += std::abs(deltaSeconds);
        if (run.blendElapsed + kTimeTolerance >= run.blendDuration) {
            // The new state keeps the clock it gathered during the blend, so its motion goes on
            // without a restart. Transitions out of it are considered from the next advance.
            run.current = run.next;
            run.next = Playback{};
            run.blendStart.clear();
        }
    } else if (const AnimatorTransition* transition = chooseTransition(layer, run, before, fresh)) {
        consumeTriggers(*transition);
        startTransition(index, transition->target, transition->duration);
    }
    // The pose comes before the events so that handlers see this frame's values. After sendEvents
    // the references to run and layer may be stale, so nothing may use them.
    writePose(index);
    sendEvents(due, index, generation);
}

void Animator::advancePlayback(const AnimatorLayer& layer, Playback& playback, float deltaSeconds,
                               std::vector<DueEvent>& due) const {
    const AnimatorState& state = layer.states[static_cast<std::size_t>(playback.state)];
    const double before = playback.time;
    playback.time += static_cast<double>(deltaSeconds) * stateSpeed(state);
    // A one-shot state stops at 0 when played backwards, but its clock is not held at the end: an
    // exit time of 1.5 in a state of 2 seconds is reached at 3.
    if (!state.loop() && playback.time < 0) playback.time = 0;
    const Window window = windowOf(before, playback.time, playback.fresh);
    // Cleared only after the window is built, so the starting point is included exactly once.
    playback.fresh = false;
    if (!state.clip || state.clip->events.empty() || window.empty()) return;
    const AnimationClip& clip = *state.clip;
    if (!clip.loop) {
        for (const auto& event : clip.events) {
            if (window.contains(event.time)) due.push_back({&clip, &event});
        }
        return;
    }
    const double length = clip.length;
    // Int range, so stepping the long counter past the last loop cannot overflow.
    long last = clampedInt(std::floor(window.high / length), "Animation loop");
    // Takes the loop the window starts in, leaving out loops before clock 0. For length 0.5 and
    // the window (0.4, 1.1], loops 0 to 2 are tried; an event at 0.25 falls at 0.25, 0.75 and
    // 1.25, and only 0.75 is due.
    long first = std::max(0L, static_cast<long>(clampedInt(std::floor(window.low / length), "Animation loop")));
    // When too many loops are due, the oldest are dropped and the latest kept.
    first = std::max(first, last - kMaxLoopsPerFrame);
    for (long loop = first; loop <= last; ++loop) {
        for (const auto& event : clip.events) {
            if (window.contains(event.time + static_cast<double>(loop) * length)) due.push_back({&clip, &event});
        }
    }
}

const AnimatorTransition* Animator::chooseTransition(const AnimatorLayer& layer, const LayerRun& run, double before,
                                                     bool fresh) const {
    // Any-state transitions come before the state's own, and within each list the first that may
    // be taken wins, so authored order is priority.
    const AnimatorState& state = layer.states[static_cast<std::size_t>(run.current.state)];
    const Window window = windowOf(before, run.current.time, fresh);
    auto mayTake = [&](const AnimatorTransition& transition) {
        if (transition.hasExitTime && !exitReached(state, transition.exitTime, window)) return false;
        return conditionsHold(transition);
    };
    for (const auto& transition : layer.anyStateTransitions) {
        // Without this, an any-state transition on a bool that stays true would keep restarting
        // its own target.
        if (transition.target == run.current.state && !transition.canTransitionToSelf) continue;
        if (mayTake(transition)) return &transition;
    }
    for (const auto& transition : state.transitions) {
        if (mayTake(transition)) return &transition;
    }
    return nullptr;
}

bool Animator::conditionsHold(const AnimatorTransition& transition) const {
    // Conditions are joined by "and". An empty list holds, so a transition with only an exit time
    // is taken as soon as that is reached.
    for (const auto& condition : transition.conditions) {
        if (!condition.holds(values_[static_cast<std::size_t>(condition.parameterIndex)])) return false;
    }
    return true;
}

void Animator::consumeTriggers(const AnimatorTransition& transition) {
    // Only triggers tested by the transition taken are cleared; others stay set for later frames.
    for (const auto& condition : transition.conditions) {
        const auto index = static_cast<std::size_t>(condition.parameterIndex);
        if (bound_->parameters[index].type == AnimatorParameterType::Trigger) values_[index] = 0;
    }
}

void Animator::startTransition(std::size_t layerIndex, int target, float duration) {
    LayerRun& run = layers_[layerIndex];
    run.blendStart.clear();
    if (duration <= 0) {
        // A cut without a blend: the new state starts at clock 0, and when advanceLayer made the
        // choice, its pose is written in the same frame.
        run.current = Playback{target, 0, true};
        run.next = Playback{};
        return;
    }
    // crossFade can arrive before the first advance, when no targets have been built yet.
    ensureTargets();
    run.next = Playback{target, 0, true};
    run.blendElapsed = 0;
    run.blendDuration = duration;
    const auto& slots = binding_.slotsOf(layerIndex, static_cast<std::size_t>(target)).curves;
    // Unbound curves get a 0 as a placeholder, so that blendStart keeps the same indexes as the
    // target clip's curves.
    for (int slot : slots) run.blendStart.push_back(slot >= 0 ? binding_.curve(slot).read() : 0.0f);
}

// ---- the pose ----

void Animator::writePose(std::size_t layerIndex) {
    const LayerRun& run = layers_[layerIndex];
    if (run.next.state >= 0) return writeBlend(layerIndex, run);
    const AnimatorState& state = bound_->layers[layerIndex].states[static_cast<std::size_t>(run.current.state)];
    // A state without a clip writes nothing, so properties keep their last values.
    if (!state.clip) return;
    const double time = clipTime(state, run.current.time);
    const auto& slots = binding_.slotsOf(layerIndex, static_cast<std::size_t>(run.current.state));
    for (std::size_t i = 0; i < slots.curves.size(); ++i) {
        if (slots.curves[i] >= 0) binding_.curve(slots.curves[i]).write(state.clip->curves[i].sample(time));
    }
    writeSprites(*state.clip, slots, time);
}

void Animator::writeSprites(const AnimationClip& clip, const AnimatorBinding::StateSlots& slots, double time) {
    for (std::size_t i = 0; i < slots.sprites.size(); ++i) {
        if (slots.sprites[i] < 0) continue;
        // A track without keys leaves the sprite alone, while a key whose sprite is null is passed
        // on.
        if (const SpriteKey* key = clip.spriteFrames[i].keyAt(time)) binding_.showSprite(slots.sprites[i], key->sprite);
    }
}

// Curves both states animate are blended; a curve only the old state has
// follows it until the blend ends; a curve only the new state has blends
// from the value its property had when the transition began. Sprites come
// from the new state from the first frame of the blend. Each property is
// written once per frame (writing "active" twice would toggle the object).
void Animator::writeBlend(std::size_t layerIndex, const LayerRun& run) {
    const AnimatorLayer& layer = bound_->layers[layerIndex];
    const AnimatorState& from = layer.states[static_cast<std::size_t>(run.current.state)];
    const AnimatorState& to = layer.states[static_cast<std::size_t>(run.next.state)];
    const auto& fromSlots = binding_.slotsOf(layerIndex, static_cast<std::size_t>(run.current.state));
    const auto& toSlots = binding_.slotsOf(layerIndex, static_cast<std::size_t>(run.next.state));
    const float weight = std::clamp(run.blendElapsed / run.blendDuration, 0.0f, 1.0f);
    blendFrom_.resize(binding_.curveSlotCount());
    blendMark_.resize(binding_.curveSlotCount(), 0);
    // Each pass takes two new stamps, so marks from earlier frames match neither and the array
    // needs no clearing: one pass uses 4 for sampled and 5 for written, the next 6 and 7.
    blendPass_ += 2;
    const unsigned sampled = blendPass_;
    const unsigned written = blendPass_ + 1;

    if (from.clip) {
        const double time = clipTime(from, run.current.time);
        for (std::size_t i = 0; i < fromSlots.curves.size(); ++i) {
            const int slot = fromSlots.curves[i];
            if (slot < 0) continue;
            blendFrom_[static_cast<std::size_t>(slot)] = from.clip->curves[i].sample(time);
            blendMark_[static_cast<std::size_t>(slot)] = sampled;
        }
    }
    if (to.clip) {
        const double time = clipTime(to, run.next.time);
        for (std::size_t i = 0; i < toSlots.curves.size(); ++i) {
            const int slot = toSlots.curves[i];
            if (slot < 0) continue;
            const auto at = static_cast<std::size_t>(slot);
            // The outgoing state's sample is the start if it drives the same slot, otherwise the
            // value saved when the blend began. From 2 to 6 at weight 0.25 the result is 3.
            const float start = blendMark_[at] == sampled ? blendFrom_[at] : run.blendStart[i];
            const float end = to.clip->curves[i].sample(time);
            binding_.curve(slot).write(start + (end - start) * weight);
            blendMark_[at] = written;
        }
        writeSprites(*to.clip, toSlots, time);
    }
    // Slots still marked as sampled are those the new state did not write.
    for (int slot : fromSlots.curves) {
        if (slot < 0 || blendMark_[static_cast<std::size_t>(slot)] != sampled) continue;
        binding_.curve(slot).write(blendFrom_[static_cast<std::size_t>(slot)]);
        blendMark_[static_cast<std::size_t>(slot)] = written;
    }
}

// ---- events ----

void Animator::sendEvents(const std::vector<DueEvent>& due, std::size_t layerIndex, unsigned generation) {
    const auto controller = bound_;
    for (const DueEvent& event : due) {
        // Checked before every event, since the previous handler may have changed anything. The
        // controller comparison must precede the generation lookup, because a rebind replaces
        // layers_.
        if (isDestroyed() || bound_ != controller || layers_[layerIndex].generation != generation) return;
        deliver(*event.clip, *event.event);
    }
}

void Animator::deliver(const AnimationClip& clip, const AnimationEvent& event) {
    // Handlers may add or remove components, so the loop runs over a copied list and skips those
    // destroyed on the way.
    std::vector<Component*> receivers;
    for (const auto& component : sceneObject().components()) receivers.push_back(component.get());
    bool received = false;
    bool refused = false;
    for (Component* component : receivers) {
        if (component->isDestroyed()) continue;
        const ComponentType::Method* method = component->type().method(event.function);
        if (!method) continue;
        // Every component that has the method is called, and a false result counts as a refused
        // argument.
        if (method->invoke(*component, event.argument)) {
            received = true;
        } else {
            refused = true;
        }
    }
    // firstReport stands last so that a key is recorded only when a warning is really logged. The
    // prefixes keep the two kinds of report apart for one function name.
    if (!received && !refused && clip.firstReport("function:" + event.function)) {
        Log::warning("Animator on " + sceneObject().name() + ": clip '" + clip.name + "' sends event '" +
                     event.function + "', which no component of the object has");
    }
    // Reported even if another component accepted the event.
    if (refused && clip.firstReport("argument:" + event.function)) {
        Log::warning("Animator on " + sceneObject().name() + ": clip '" + clip.name + "' sends event '" +
                     event.function + "' with " + std::string(argumentKind(event.argument)) +
                     ", which its receivers do not take");
    }
}

// Enabling appends to the live list, so an animator enabled again is advanced after those already
// there; its states and parameters are not reset.
void Animator::onEnable() { addLiveAnimator(*this); }

void Animator::onDisable() { removeLiveAnimator(*this); }

}  // namespace engine
