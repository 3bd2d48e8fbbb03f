/*
 * Ties a handle to each object's lifetime and routes destroy calls, through the engine's queue or
 * straight to Lifecycle.
 */
#include "engine/object/Object.h"

#include "engine/core/Engine.h"
#include "engine/object/Lifecycle.h"

namespace engine {

Object::Object() : handle_(HandleTable::acquire(this)) {}

// Lifecycle may have released the handle already; its generation no longer matches then, and this
// does nothing.
Object::~Object() { releaseHandle(); }

void Object::releaseHandle() { HandleTable::release(handle_); }

void Object::destroy(Object* object, float delaySeconds) {
    if (!object || object->destroyed_) return;
    if (Engine* engine = Engine::current()) {
        engine->destroyQueue().schedule(object, delaySeconds);
    } else {
        Lifecycle::destroyNow(object);
    }
}

void Object::destroyImmediate(Object* object) {
    if (!object || object->destroyed_) return;
    Lifecycle::destroyNow(object);
}

}  // namespace engine
