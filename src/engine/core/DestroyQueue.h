#pragma once
// Destroys asked for with Object::destroy. A destroy takes effect in the
// frame's destroy phase once its due time (scaled) has come; asking again
// keeps the earlier moment. Destroys asked for during the phase (from
// onDestroy hooks) are handled in the same phase.
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

class Clock;

class DestroyQueue {
public:
    explicit DestroyQueue(const Clock& clock) : clock_(clock) {}
    void schedule(Object* object, float delaySeconds);
    void run();
    bool isScheduled(const Object* object) const;

private:
    struct Pending {
        Ref<Object> object;
        double due;
    };
    const Clock& clock_;
    std::vector<Pending> pending_;
};

}  // namespace engine
