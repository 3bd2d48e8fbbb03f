/*
 * Suspends first, holding its own copy of the callback until the wait ends.
 */
#include "core/DelayedCall.h"

namespace tunefall {

engine::Routine DelayedCall::WaitThenInvoke(float time, std::function<void()> func) {
    co_await engine::wait::seconds(time);
    if (func) func();
}

}  // namespace tunefall
