/*
 * Puts each shared intent in the in-memory list first and then appends its line to the file, with
 * one mutex held across both steps, so the two keep the same order when several threads share. A
 * failed append costs only the file line and leaves a warning; the intent stays in memory.
 */
#include "platform/DesktopShareSheet.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "platform/AppendOnlyLineFile.h"

namespace tunefall {

DesktopShareSheet::DesktopShareSheet(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::string DesktopShareSheet::recordLine(const ShareIntent& intent) {
    nlohmann::json line{{"action", intent.action}, {"type", intent.type}, {"chooserTitle", intent.chooserTitle}};
    // An absent extra leaves its key out, so a reader can tell no text from an empty one.
    if (intent.text) line[ShareIntent::kTextExtra] = *intent.text;
    if (intent.stream) line[ShareIntent::kStreamExtra] = *intent.stream;
    // Replacement keeps a text with broken UTF-8 recordable instead of throwing.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void DesktopShareSheet::share(const ShareIntent& intent) {
    engine::Log::info("Share :: " + intent.text.value_or(""));
    std::lock_guard lock(mutex_);
    shares_.push_back(intent);
    const std::filesystem::path folder =
        folder_ ? *folder_ : std::filesystem::path(engine::Application::persistentDataPath());
    if (engine::Status written = AppendOnlyLineFile(folder / kFileName).append(recordLine(intent)); !written) {
        engine::Log::warning("The share was not recorded :: " + written.error());
    }
}

std::vector<ShareIntent> DesktopShareSheet::shares() const {
    std::lock_guard lock(mutex_);
    // The copy is made under the lock, so the caller can walk it while sharing goes on.
    return shares_;
}

}  // namespace tunefall
