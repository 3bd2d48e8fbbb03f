/*
 * Settles a sign-in when it is requested, the authenticated state included, and posts just the
 * answer to the main thread for later.
 */
#include "platform/DesktopGameServices.h"

#include <utility>

#include "engine/core/MainThread.h"

namespace tunefall {

void DesktopGameServices::authenticateLocalUser(std::function<void(bool)> onResult) {
    ++signInRequests_;
    const bool succeeded = signInSucceeds_;
    if (succeeded) authenticated_ = true;
    if (!onResult) return;
    engine::MainThread::post([onResult = std::move(onResult), succeeded] { onResult(succeeded); });
}

}  // namespace tunefall
