/*
 * Keeps at most one pending entry per object, and run() destroys those whose time has come.
 * Entries hold a Ref, so an object that is already gone by then is simply dropped.
 */
#include "engine/core/DestroyQueue.h"

#include "engine/object/Lifecycle.h"
#include "engine/time/Clock.h"

namespace engine {

void DestroyQueue::schedule(Object* object, float delaySeconds) {
    double due = clock_.time() + (delaySeconds > 0 ? delaySeconds : 0);
    for (Pending& pending : pending_) {
        if (pending.object.get() == object) {
            if (due < pending.due) pending.due = due;
            return;
        }
    }
    pending_.push_back({object, due});
}

bool DestroyQueue::isScheduled(const Object* object) const {
    for (const Pending& pending : pending_) {
        if (pending.object.get() == object) return true;
    }
    return false;
}

void DestroyQueue::run() {
    // The small margin lets a destroy due within a microsecond happen now instead of a frame
    // later.
    const double now = clock_.time() + 1e-6;
    bool progressed = true;
    while (progressed) {
        progressed = false;
        // Due entries move to their own list first, because destroying an object may call
        // schedule() and change pending_. Another pass follows until one destroys nothing.
        std::vector<Pending> due;
        std::erase_if(pending_, [&](const Pending& pending) {
            if (!pending.object) return true;
            if (pending.due > now) return false;
            due.push_back(pending);
            return true;
        });
        for (Pending& pending : due) {
            if (Object* object = pending.object.get()) {
                Lifecycle::destroyNow(object);
                progressed = true;
            }
        }
    }
}

}  // namespace engine
