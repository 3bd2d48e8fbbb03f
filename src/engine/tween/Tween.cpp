/*
 * Turns calls on weak handles into calls on the live tween, if there is one. Each call looks the
 * tween up again through the current engine's manager, so no pointer is kept between calls.
 * Playback controls go through controllable(), which refuses parts of a sequence, while queries
 * and options use core() directly. Sequence building adds checks that keep a timeline finite, free
 * of cycles and unchanged once it has played.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Null when no engine is current. Methods below use the result unchecked only after core() or
// controllable() has returned a tween, which needs a manager.
TweenManager* manager() {
    Engine* engine = Engine::current();
    return engine ? &engine->tweens() : nullptr;
}

}  // namespace

TweenCore* TweenHandle::core() const {
    TweenManager* tweens = manager();
    return tweens ? tweens->find(slot_, serial_) : nullptr;
}

// Null has two causes: the tween is gone, which is silent, or it is a part of a sequence, which
// logs. `action` is the verb put into that message.
TweenCore* TweenHandle::controllable(const char* action) const {
    TweenCore* tween = core();
    if (tween && tween->parent) {
        Log::warning(std::string("Tween: cannot ") + action + " a tween inside a sequence; control the sequence");
        return nullptr;
    }
    return tween;
}

bool TweenHandle::isActive() const { return core() != nullptr; }

// Also true while the delay is still running, since the playing flag does not depend on it.
bool TweenHandle::isPlaying() const {
    const TweenCore* tween = core();
    return tween && tween->isPlaying();
}

bool TweenHandle::isComplete() const {
    const TweenCore* tween = core();
    return tween && tween->isComplete();
}

float TweenHandle::elapsed(bool includeLoops) const {
    const TweenCore* tween = core();
    if (!tween) return 0;
    if (includeLoops) return static_cast<float>(tween->position());
    int loop = tween->completedLoops();
    // With duration 2 and 3 loops, position 5 gives 5 - 2 * 2 = 1. At the end, position 6 has 3
    // completed loops; stepping back one gives 2, a full loop, instead of 0.
    if (tween->isComplete() && loop > 0) --loop;  // the last loop, played to its end
    return static_cast<float>(tween->position() - loop * tween->loopDuration());
}

float TweenHandle::duration(bool includeLoops) const {
    const TweenCore* tween = core();
    if (!tween) return 0;
    return static_cast<float>(includeLoops ? tween->totalDuration() : tween->loopDuration());
}

int TweenHandle::completedLoops() const {
    const TweenCore* tween = core();
    return tween ? tween->completedLoops() : 0;
}

void TweenHandle::pause() const {
    if (TweenCore* tween = controllable("pause")) tween->setPlaying(false);
}

void TweenHandle::play() const {
    if (TweenCore* tween = controllable("play")) tween->setPlaying(true);
}

void TweenHandle::togglePause() const {
    // A completed tween reads as not playing, so this sets its flag, but it still reads as not
    // playing until its head is moved back.
    if (TweenCore* tween = controllable("pause or play")) tween->setPlaying(!tween->isPlaying());
}

void TweenHandle::restart(bool includeDelay) const {
    if (TweenCore* tween = controllable("restart")) tween->restart(includeDelay);
}

void TweenHandle::rewind() const {
    if (TweenCore* tween = controllable("rewind")) tween->rewind();
}

void TweenHandle::complete() const {
    TweenCore* tween = controllable("complete");
    if (!tween) return;
    tween->complete();
    // The core only moves the head and marks completion; what follows from that is left to the
    // manager.
    manager()->settle(*tween);
}

void TweenHandle::kill(bool complete) const {
    if (TweenCore* tween = controllable("kill")) manager()->kill(*tween, complete);
}

void TweenHandle::goTo(float seconds, bool andPlay) const {
    TweenCore* tween = controllable("move");
    if (!tween) return;
    tween->goTo(seconds, andPlay);
    // A silent jump can land on the end and mark the tween complete, so it is settled as in
    // complete().
    manager()->settle(*tween);
}

// Like the other option setters, this also reaches a part inside a sequence. The sequence's length
// was measured when the part was placed and does not follow later changes to the part's loops or
// delay.
void TweenHandle::setEase(const EaseCurve& curve) const {
    if (TweenCore* tween = core()) tween->settings.ease = curve;
}

void TweenHandle::setLoops(int count, LoopType type) const {
    TweenCore* tween = core();
    if (!tween) return;
    // Every negative count becomes -1, endless. Zero is stored as given but plays as one loop.
    tween->settings.loops = count < 0 ? -1 : count;
    tween->settings.loopType = type;
}

void TweenHandle::setDelay(float seconds) const {
    if (TweenCore* tween = core()) tween->setDelay(seconds);
}

void TweenHandle::setRelative(bool relative) const {
    if (TweenCore* tween = core()) tween->setRelative(relative);
}

void TweenHandle::makeFrom() const {
    if (TweenCore* tween = core()) tween->makeFrom();
}

void TweenHandle::setUnscaled(bool unscaled) const {
    if (TweenCore* tween = core()) tween->settings.unscaled = unscaled;
}

void TweenHandle::setId(TweenId id) const {
    if (TweenCore* tween = core()) tween->settings.id = std::move(id);
}

void TweenHandle::setTarget(TweenTarget target) const {
    if (TweenCore* tween = core()) manager()->setTarget(*tween, target);
}

void TweenHandle::setLink(const Object* object, LinkBehaviour behaviour) const {
    if (TweenCore* tween = core()) tween->settings.link = TweenLink(object, behaviour);
}

void TweenHandle::setAutoKill(bool autoKill) const {
    if (TweenCore* tween = core()) tween->settings.autoKill = autoKill;
}

// Each hook holds one callback: setting it again replaces the earlier one, and an empty function
// clears it.
void TweenHandle::setCallback(Hook hook, std::function<void()> callback) const {
    TweenCore* tween = core();
    if (!tween) return;
    TweenCallbacks& callbacks = tween->callbacks;
    switch (hook) {
        case Hook::Start: callbacks.onStart = std::move(callback); break;
        case Hook::Update: callbacks.onUpdate = std::move(callback); break;
        case Hook::StepComplete: callbacks.onStepComplete = std::move(callback); break;
        case Hook::Complete: callbacks.onComplete = std::move(callback); break;
        case Hook::Kill: callbacks.onKill = std::move(callback); break;
    }
}

// Sequences.

Sequence Sequence::place(const Tween& tween, Placement placement, float atTime) const {
    // The cast relies on a Sequence handle naming a SequenceCore; nothing here checks the type.
    auto* sequence = static_cast<SequenceCore*>(core());
    TweenCore* part = tween.core();
    if (!sequence) return *this;
    // hasAdvanced() stays true after a rewind, so a sequence that has played once remains closed
    // to new parts.
    if (sequence->hasAdvanced() || sequence->parent) {
        Log::warning("Tween: a sequence that has started playing or is inside another cannot take more tweens");
        return *this;
    }
    if (!part || part->parent || part->hasAdvanced()) {
        Log::warning("Tween: only a live tween that has not played and is in no sequence can join a sequence");
        return *this;
    }
    // A Sequence converts to Tween, so s.append(s) can get here. Holding itself, it would start a
    // new move of itself from inside its own move.
    for (const TweenCore* holder = sequence; holder; holder = holder->parent) {
        if (holder == part) {
            Log::warning("Tween: a sequence cannot contain itself");
            return *this;
        }
    }
    // This must come before placement, which reads the part's total duration: an infinite one
    // would make the sequence's length infinite.
    if (part->settings.loops < 0) {
        Log::warning("Tween: an endless tween plays once inside a sequence");
        part->settings.loops = 1;
    }
    switch (placement) {
        case Placement::Append: sequence->append(*part); break;
        case Placement::Prepend: sequence->prepend(*part); break;
        case Placement::Insert: sequence->insert(atTime, *part); break;
        case Placement::Join: sequence->join(*part); break;
    }
    return *this;
}

// The time argument is read for Insert alone; the 0 passed by the others has no effect.
Sequence Sequence::append(const Tween& tween) const { return place(tween, Placement::Append, 0); }
Sequence Sequence::prepend(const Tween& tween) const { return place(tween, Placement::Prepend, 0); }
Sequence Sequence::insert(float atTime, const Tween& tween) const { return place(tween, Placement::Insert, atTime); }
Sequence Sequence::join(const Tween& tween) const { return place(tween, Placement::Join, 0); }

Sequence Sequence::appendInterval(float seconds) const {
    auto* sequence = static_cast<SequenceCore*>(core());
    // Once the sequence has advanced, intervals and callbacks are ignored without a warning.
    // Negative intervals count as 0.
    if (sequence && !sequence->hasAdvanced()) sequence->appendInterval(seconds);
    return *this;
}

Sequence Sequence::prependInterval(float seconds) const {
    auto* sequence = static_cast<SequenceCore*>(core());
    if (sequence && !sequence->hasAdvanced()) sequence->prependInterval(seconds);
    return *this;
}

Sequence Sequence::appendCallback(std::function<void()> callback) const {
    auto* sequence = static_cast<SequenceCore*>(core());
    // With length 2 the callback sits at 2. A part appended next also starts at 2 but sorts behind
    // it, so going forward the callback fires first. join() still refers to the last appended or
    // prepended part.
    if (sequence && !sequence->hasAdvanced()) sequence->insertCallback(sequence->loopDuration(), std::move(callback));
    return *this;
}

Sequence Sequence::insertCallback(float atTime, std::function<void()> callback) const {
    auto* sequence = static_cast<SequenceCore*>(core());
    // A negative time becomes 0, and a time past the end lengthens the sequence to reach it.
    if (sequence && !sequence->hasAdvanced()) sequence->insertCallback(atTime, std::move(callback));
    return *this;
}

}  // namespace engine
