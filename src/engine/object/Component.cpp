/*
 * Forwards a component's calls to its owning object, the lifecycle code and the engine's
 * scheduler. The owner is null until it is set after construction, so these accessors can't be
 * used in a component's constructor.
 */
#include "engine/object/Component.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/RectTransform.h"
#include "engine/routine/Scheduler.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

RectTransform* Component::rectTransform() const { return owner_->rectTransform(); }

const std::string& Component::name() const { return owner_->name(); }

void Component::setEnabled(bool enabled) { Lifecycle::setEnabled(*this, enabled); }

RoutineHandle Component::startRoutine(Routine routine) {
    // The component's own enabled flag is not tested, so a disabled component on an active object
    // can still start routines. A refused start returns a default handle.
    if (!owner_->activeInHierarchy() || isDestroyed()) {
        Log::error("Routine '" + type().name() + "' couldn't be started because the object '" + owner_->name() +
                   "' is inactive");
        return {};
    }
    return Engine::require().scheduler().start(*this, std::move(routine));
}

void Component::stopRoutine(const RoutineHandle& handle) { Engine::require().scheduler().stop(handle); }

void Component::stopAllRoutines() { Lifecycle::stopRoutines(*this); }

}  // namespace engine
