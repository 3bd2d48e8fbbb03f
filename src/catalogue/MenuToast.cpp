#include "catalogue/MenuToast.h"

#include "engine/log/Log.h"

namespace tunefall {

void showMenuToast(const std::string& message, std::function<void()> onDone) {
    engine::Log::info("Toast :: " + message);
    if (onDone) onDone();
}

}  // namespace tunefall
