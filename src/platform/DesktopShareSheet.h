#pragma once
// The share sheet of desktop builds and tests: logs the shared text, keeps
// every intent in memory and appends each as a JSON line to "shares.jsonl" in
// the persistent data folder, beside the picture it shares. Lines already in
// the file are never touched (AppendOnlyLineFile).
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/ShareSheet.h"

namespace tunefall {

class DesktopShareSheet : public ShareSheet {
public:
    static constexpr const char* kFileName = "shares.jsonl";

    // The file goes to the running engine's data folder, found at each share.
    DesktopShareSheet() = default;
    explicit DesktopShareSheet(std::filesystem::path folder);

    void share(const ShareIntent& intent) override;

    std::vector<ShareIntent> shares() const;
    // The JSON line of one intent.
    static std::string recordLine(const ShareIntent& intent);

private:
    mutable std::mutex mutex_;
    std::optional<std::filesystem::path> folder_;
    std::vector<ShareIntent> shares_;
};

}  // namespace tunefall
