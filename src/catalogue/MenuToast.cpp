#include "catalogue/MenuToast.h"

#include "core/toasts/ToastManager.h"
#include "engine/log/Log.h"

namespace tunefall {

// Logged too, so a player's report can be matched with what the game told them.
void showMenuToast(const std::string& message, std::function<void()> onDone) {
    engine::Log::info("Toast :: " + message);
    if (ToastManager* toasts = ToastManager::Instance()) {
        toasts->showToast(message, false, std::move(onDone));
    } else if (onDone) {
        onDone();
    }
}

}  // namespace tunefall
