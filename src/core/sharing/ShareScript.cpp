#include "core/sharing/ShareScript.h"

#include <functional>
#include <memory>

#include "core/GameConstants.h"
#include "core/sharing/ScreenshotHelper.h"
#include "core/toasts/ToastManager.h"
#include "engine/log/Log.h"
#include "platform/PlatformServices.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<ShareScript>();

// What one share's permission request has answered so far.
struct ShareScreenClosure {
    bool isPermissionOk = false;
    bool answered = false;
};
}  // namespace

void ShareScript::Share() {
    if (isSharing()) return;
    share_ = startRoutine(ShareScreenRoutine());
}

engine::Routine ShareScript::ShareScreenRoutine() {
    auto closure = std::make_shared<ShareScreenClosure>();
    RuntimePermissions& permissions = PlatformServices::permissions();
    if (permissions.hasPermission(RuntimePermissions::kWriteExternalStorage)) {
        closure->isPermissionOk = closure->answered = true;
    } else {
        permissions.requestPermission(
            RuntimePermissions::kWriteExternalStorage,
            [closure] { closure->isPermissionOk = closure->answered = true; },
            [closure] {
                closure->answered = true;
                engine::Log::error(kPermissionDeniedLog);
            });
    }
    co_await engine::wait::seconds(kPermissionWaitSeconds);
    // The player may still be reading the question: the share waits for the
    // answer. The predicate is a named local: under GCC 12 a lambda made
    // inside the co_await expression loses its captured shared pointer early.
    const std::function<bool()> answered = [closure] { return closure->answered; };
    co_await engine::wait::until(answered);
    if (!closure->isPermissionOk) {
        if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(kNoPermissionToast);
        co_return;
    }
    co_await ScreenshotHelper::ShareScreenshot(GameConstants::SHARE_TEXT);
}

}  // namespace tunefall
