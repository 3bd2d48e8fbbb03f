/*
 * Answers permission queries from a set of revoked names, and posts the one callback that fits the
 * scripted answer.
 */
#include "platform/DesktopRuntimePermissions.h"

#include "engine/core/MainThread.h"

namespace tunefall {

bool DesktopRuntimePermissions::hasPermission(std::string_view permission) const {
    return !revoked_.contains(permission);
}

void DesktopRuntimePermissions::requestPermission(std::string_view permission, std::function<void()> onGranted,
                                                  std::function<void()> onDenied) {
    ++requests_;
    const bool granted = requestsGranted_;
    // Erased before the answer is posted, so onGranted already finds the permission held.
    if (granted) revoked_.erase(std::string(permission));
    std::function<void()> answer = granted ? std::move(onGranted) : std::move(onDenied);
    if (answer) engine::MainThread::post(std::move(answer));
}

}  // namespace tunefall
