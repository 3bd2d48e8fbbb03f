/*
 * Builds tweens and hands them to the running engine's TweenManager, giving callers slot and
 * serial handles in place of pointers. Tweens made by to and delayedCall are adopted with neither
 * link nor target, while adoptFor ties a tween to a component. The control and query calls turn
 * their argument into a target or id and leave the work and the counting to the manager.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweener.h"

namespace engine {
namespace {

// Looked up on each call and not cached, so a tween goes to the engine running at that moment.
TweenManager& manager() { return Engine::require().tweens(); }

// T is deduced here, as the callers pass real std::function objects.
template <class T>
std::unique_ptr<TweenCore> valueTweener(std::function<T()> getter, std::function<void(T)> setter, T end,
                                        float duration) {
    return std::make_unique<ValueTweener<T>>(std::move(getter), std::move(setter), end, duration);
}

}  // namespace

Tween Tweens::adopt(std::unique_ptr<TweenCore> tween) {
    TweenCore& added = manager().add(std::move(tween));
    return Tween(added.slot, added.serial);
}

// add takes ownership but does not index a target, so the target has to go through setTarget;
// writing settings.target directly would hide the tween from kill and tweensOf by target.
Tween Tweens::adoptFor(std::unique_ptr<TweenCore> tween, const Object& component) {
    tween->settings.link = TweenLink(&component, LinkBehaviour::KillOnDestroy);
    TweenCore& added = manager().add(std::move(tween));
    manager().setTarget(added, TweenTarget::of(&component));
    return Tween(added.slot, added.serial);
}

std::vector<Tween> Tweens::handles(const std::vector<TweenCore*>& tweens) {
    std::vector<Tween> found;
    found.reserve(tweens.size());
    for (const TweenCore* tween : tweens) found.push_back(Tween(tween->slot, tween->serial));
    return found;
}

Tween Tweens::to(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return adopt(valueTweener(std::move(getter), std::move(setter), end, duration));
}

Tween Tweens::to(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration) {
    return adopt(valueTweener(std::move(getter), std::move(setter), end, duration));
}

Tween Tweens::to(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration) {
    return adopt(valueTweener(std::move(getter), std::move(setter), end, duration));
}

Tween Tweens::to(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return adopt(valueTweener(std::move(getter), std::move(setter), end, duration));
}

// Uses a bare TweenCore as a timer: its length is the wait and onComplete is the call. The
// creation frame is not counted, so with 0.25 s frames a wait of 1 s fires in the fourth update
// after it. ignoreTimeScale makes it count real time.
Tween Tweens::delayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
    auto tween = std::make_unique<TweenCore>(seconds);
    tween->settings.ease.ease = Ease::Linear;
    tween->settings.unscaled = ignoreTimeScale;
    tween->callbacks.onComplete = std::move(callback);
    return adopt(std::move(tween));
}

Sequence Tweens::sequence() {
    TweenCore& added = manager().add(std::make_unique<SequenceCore>());
    return Sequence(added.slot, added.serial);
}

// An Object pointer is matched by handle; the same address passed as const void* is a different
// target and does not find the object's tweens.
int Tweens::kill(const Object* target, bool complete) {
    return manager().killTarget(TweenTarget::of(target), complete);
}
int Tweens::kill(const void* target, bool complete) {
    return manager().killTarget(TweenTarget::of(target), complete);
}
int Tweens::killById(int id, bool complete) { return manager().killById(id, complete); }
int Tweens::killById(const std::string& id, bool complete) { return manager().killById(id, complete); }
int Tweens::killAll(bool complete) { return manager().killAll(complete); }
int Tweens::completeAll() { return manager().completeAll(); }
// The count includes tweens that were already paused.
int Tweens::pause(const Object* target) { return manager().setPlayingOfTarget(TweenTarget::of(target), false); }
int Tweens::pause(const void* target) { return manager().setPlayingOfTarget(TweenTarget::of(target), false); }
int Tweens::play(const Object* target) { return manager().setPlayingOfTarget(TweenTarget::of(target), true); }
int Tweens::play(const void* target) { return manager().setPlayingOfTarget(TweenTarget::of(target), true); }
int Tweens::pauseById(int id) { return manager().setPlayingById(id, false); }
int Tweens::pauseById(const std::string& id) { return manager().setPlayingById(id, false); }
int Tweens::playById(int id) { return manager().setPlayingById(id, true); }
int Tweens::playById(const std::string& id) { return manager().setPlayingById(id, true); }

std::vector<Tween> Tweens::tweensOf(const Object* target) {
    return handles(manager().tweensOf(TweenTarget::of(target)));
}
std::vector<Tween> Tweens::tweensOf(const void* target) {
    return handles(manager().tweensOf(TweenTarget::of(target)));
}
// Parts of sequences count here, but kill and pause by target skip them, so this can be true while
// kill returns 0.
bool Tweens::isTweening(const Object* target) { return !manager().tweensOf(TweenTarget::of(target)).empty(); }
bool Tweens::isTweening(const void* target) { return !manager().tweensOf(TweenTarget::of(target)).empty(); }
int Tweens::activeCount() { return manager().activeCount(); }

}  // namespace engine
