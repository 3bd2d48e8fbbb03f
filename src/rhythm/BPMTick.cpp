/*
 * Adds up frame time and raises onTick when the next beat's time has passed; each subscribed
 * handler then looks up its receiver and ticks it.
 */
#include "rhythm/BPMTick.h"

#include <cmath>

#include "engine/math/ClampedNumber.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<BPMTick>();
}

void BPMTick::onStart() {
    for (const auto& object : listTick) {
        if (!object) continue;
        IBeatTick* receiver = object->getComponent<IBeatTick>();
        if (!receiver) continue;
        // The receiver is looked up again on each beat: it may be destroyed
        // before this clock is.
        engine::Ref<engine::SceneObject> owner = object;
        const TickHandler::Token token = onTick.add([owner](int beatsPerMinute) {
            if (!owner) return;
            if (IBeatTick* target = owner->getComponent<IBeatTick>()) target->Tick(beatsPerMinute);
        });
        // The token is kept so that onDestroy removes just these handlers and leaves others on the
        // public event.
        subscriptions_.push_back({object, token});
    }
}

void BPMTick::onDestroy() {
    for (const Subscription& subscription : subscriptions_) onTick.remove(subscription.token);
    subscriptions_.clear();
}

void BPMTick::onUpdate() {
    // Also guards the division below against zero.
    if (bpm <= 0) return;
    const float secondsPerBeat = 60.0f / static_cast<float>(bpm);
    elapsed += engine::Time::deltaTime();
    if (elapsed > secondsPerBeat * static_cast<float>(tickIndex)) {
        // Jumps past missed beats: at bpm 120 a beat lasts 0.5 s, so elapsed 1.7 gives floor(3.4)
        // + 1 = 4, and the next beat comes after 2.0 s.
        tickIndex = engine::clampedInt(std::floor(elapsed / secondsPerBeat) + 1, "BPMTick beat number");
        if (onTick.hasListeners()) onTick.raise(bpm);
    }
}

void BPMTick::RaiseTick(int beatsPerMinute) { onTick.raise(beatsPerMinute); }

}  // namespace tunefall
