#pragma once
// Weak handles to tweens, and their chainable options.
//
// The manager owns every tween; game code keeps handles (a slot and a serial
// unique for the life of the process). A handle to a tween that has ended
// (killed, completed with autoKill, its object destroyed, its engine shut
// down) reads as inactive and ignores every call, so handles are always safe
// to keep and to use.
//
// A tween put in a sequence is played by that sequence: its own play, pause,
// kill and other controls are refused with a warning. Set its options before
// putting it in.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;
class TweenCore;
struct Tweens;

class TweenHandle {
public:
    TweenHandle() = default;

    bool isActive() const;
    bool isPlaying() const;
    bool isComplete() const;
    // Seconds played, delay excluded: all loops, or only the current one.
    float elapsed(bool includeLoops = true) const;
    // Seconds of one loop or of all of them (infinite when endless), delay excluded.
    float duration(bool includeLoops = true) const;
    int completedLoops() const;

    void pause() const;
    void play() const;
    void togglePause() const;
    // From the start, playing (the delay again unless `includeDelay` is false).
    void restart(bool includeDelay = true) const;
    // Back to the start, paused.
    void rewind() const;
    // Jumps to the end, firing the callbacks of the end; killed if autoKill.
    // An endless tween ends with the loop under way.
    void complete() const;
    void kill(bool complete = false) const;
    // Jumps to `seconds` of play (delay excluded) without firing callbacks.
    void goTo(float seconds, bool andPlay = false) const;

    bool operator==(const TweenHandle&) const = default;

protected:
    TweenHandle(std::uint32_t slot, std::uint64_t serial) : slot_(slot), serial_(serial) {}
    TweenCore* core() const;
    // The tween if it may be controlled on its own; null (after a warning)
    // for a part of a sequence.
    TweenCore* controllable(const char* action) const;

    void setEase(const EaseCurve& curve) const;
    void setLoops(int count, LoopType type) const;
    void setDelay(float seconds) const;
    void setRelative(bool relative) const;
    void makeFrom() const;
    void setUnscaled(bool unscaled) const;
    void setId(TweenId id) const;
    void setTarget(TweenTarget target) const;
    void setLink(const Object* object, LinkBehaviour behaviour) const;
    void setAutoKill(bool autoKill) const;
    enum class Hook { Start, Update, StepComplete, Complete, Kill };
    void setCallback(Hook hook, std::function<void()> callback) const;

    std::uint32_t slot_ = 0;
    std::uint64_t serial_ = 0;
};

template <class Self>
class TweenOptions : public TweenHandle {
public:
    // Default OutQuad (Linear for sequences, punches and shakes).
    Self ease(Ease ease) const { return withEase({ease}); }
    // Back with its overshoot (default 1.70158).
    Self ease(Ease ease, float overshoot) const { return withEase({ease, overshoot}); }
    // Elastic with its amplitude (at least 1) and period (0: the default).
    Self ease(Ease ease, float amplitude, float period) const {
        return withEase({ease, EaseCurve::kDefaultOvershoot, amplitude, period});
    }
    // `count` loops in all (-1: endless). A sequence plays Incremental as Restart.
    Self loops(int count, LoopType type = LoopType::Restart) const {
        setLoops(count, type);
        return self();
    }
    Self delay(float seconds) const {
        setDelay(seconds);
        return self();
    }
    // The end value is an offset from the value the tween starts at.
    Self relative(bool isRelative = true) const {
        setRelative(isRelative);
        return self();
    }
    // Plays from the given end value (shown at once) to the current value.
    Self from() const {
        makeFrom();
        return self();
    }
    // Advances by real time, ignoring the time scale.
    Self unscaled(bool ignoreTimeScale = true) const {
        setUnscaled(ignoreTimeScale);
        return self();
    }
    Self id(int number) const {
        setId(number);
        return self();
    }
    Self id(std::string name) const {
        setId(std::move(name));
        return self();
    }
    Self target(const Object* object) const {
        setTarget(TweenTarget::of(object));
        return self();
    }
    Self target(const void* address) const {
        setTarget(TweenTarget::of(address));
        return self();
    }
    // Killed when `object` is destroyed; optionally paused while it is inactive.
    Self link(const Object* object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) const {
        setLink(object, behaviour);
        return self();
    }
    // Killed when complete (the default); without, it stays to be rewound or restarted.
    Self autoKill(bool killWhenComplete = true) const {
        setAutoKill(killWhenComplete);
        return self();
    }
    Self onStart(std::function<void()> callback) const { return withCallback(Hook::Start, std::move(callback)); }
    Self onUpdate(std::function<void()> callback) const { return withCallback(Hook::Update, std::move(callback)); }
    Self onStepComplete(std::function<void()> callback) const {
        return withCallback(Hook::StepComplete, std::move(callback));
    }
    Self onComplete(std::function<void()> callback) const {
        return withCallback(Hook::Complete, std::move(callback));
    }
    Self onKill(std::function<void()> callback) const { return withCallback(Hook::Kill, std::move(callback)); }

protected:
    using TweenHandle::TweenHandle;

private:
    Self self() const { return static_cast<const Self&>(*this); }
    Self withEase(const EaseCurve& curve) const {
        setEase(curve);
        return self();
    }
    Self withCallback(Hook hook, std::function<void()> callback) const {
        setCallback(hook, std::move(callback));
        return self();
    }
};

class Tween final : public TweenOptions<Tween> {
public:
    Tween() = default;

private:
    friend struct Tweens;
    friend class Sequence;
    using TweenOptions::TweenOptions;
};

// A timeline of tweens and callbacks played as one tween. Parts can be added
// until the sequence first plays; a tween already playing, already in a
// sequence, or endlessly looping cannot be added.
class Sequence final : public TweenOptions<Sequence> {
public:
    Sequence() = default;
    operator Tween() const { return Tween(slot_, serial_); }

    Sequence append(const Tween& tween) const;
    Sequence prepend(const Tween& tween) const;
    Sequence insert(float atTime, const Tween& tween) const;
    // Starts with the tween appended (or prepended) last.
    Sequence join(const Tween& tween) const;
    Sequence appendInterval(float seconds) const;
    Sequence prependInterval(float seconds) const;
    Sequence appendCallback(std::function<void()> callback) const;
    Sequence insertCallback(float atTime, std::function<void()> callback) const;

private:
    friend struct Tweens;
    using TweenOptions::TweenOptions;
    enum class Placement { Append, Prepend, Insert, Join };
    Sequence place(const Tween& tween, Placement placement, float atTime) const;
};

}  // namespace engine
