#pragma once
#include <functional>

#include "engine/routine/Routine.h"

namespace tunefall {

struct DelayedCall {
    // A routine, not yet started, that waits `time` seconds of scaled time
    // and then calls `func` when it is set. Start it on a component of the
    // caller's own, so it ends with that component's object.
    static engine::Routine WaitThenInvoke(float time, std::function<void()> func);
};

}  // namespace tunefall
