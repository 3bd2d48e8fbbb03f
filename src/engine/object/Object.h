#pragma once
// Base of scene objects and components: identity for weak references and the
// destroy calls. Destroying is never a plain delete: an object destroyed
// during a frame stays in memory until the engine's destroy phase, so code
// holding a raw pointer for the rest of the current step never touches freed
// memory; every Ref to it reads as none from the moment the destroy took effect.
#include "engine/object/HandleTable.h"

namespace engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    HandleId handleId() const { return handle_; }
    // True from the moment a destroy takes effect: its hooks are running or
    // have run. References read as none once the hooks have finished.
    bool isDestroyed() const { return destroyed_; }

    // Deferred to the end of this frame, or after `delaySeconds` of scaled
    // time. Calling again keeps the earliest moment. Idempotent.
    static void destroy(Object* object, float delaySeconds = 0);
    // Runs the destroy hooks now; memory is still released at the end of the frame.
    static void destroyImmediate(Object* object);

protected:
    Object();

private:
    friend class Lifecycle;
    void releaseHandle();

    HandleId handle_;
    bool destroyed_ = false;
};

}  // namespace engine
