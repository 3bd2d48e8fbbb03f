/*
 * Wraps the given routine in a second one on the same host. The caller receives the wrapper's
 * handle, which covers both the work and the request to destroy the host.
 */
#include "core/Coroutiner.h"

#include "engine/object/SceneObject.h"

namespace tunefall {

RoutineHandle Coroutiner::Run(Routine routine) {
    SceneObject* host = SceneObject::create("Coroutiner");
    return host->addComponent<CoroutinerInstance>()->ProcessWork(std::move(routine));
}

void CoroutinerInstance::onCreate() { sceneObject().dontDestroyOnLoad(); }

RoutineHandle CoroutinerInstance::ProcessWork(Routine iterationResult) {
    return startRoutine(DestroyWhenComplete(std::move(iterationResult)));
}

Routine CoroutinerInstance::DestroyWhenComplete(Routine iterationResult) {
    RoutineHandle work = startRoutine(std::move(iterationResult));
    // Destroying the host before this wait ends would take the component running the work with it.
    co_await wait::done(work);
    Object::destroy(&sceneObject());
}

}  // namespace tunefall
