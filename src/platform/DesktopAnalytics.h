#pragma once
// The analytics service of desktop builds and tests: keeps every event in
// memory and appends each one as a JSON line to "analytics.jsonl" in the
// persistent data folder. Its remote configuration is the values file of
// its source (RemoteValuesFile.h), delivered once that many frames have
// passed since the service was made, so a window run really starts on the
// cached values and gets new ones later; a test may deliver values itself.
// Without the file the configuration never becomes ready, as on a first
// run offline.
//
// Invariants: events sent before initialise, or while the file cannot be
// written, wait in order and are written by the next successful append (the
// latest kMaxUnwritten of them: a file that stays unwritable must not grow
// memory without end); lines already in the file are never touched
// (AppendOnlyLineFile). While the game may not write its data folder (another
// game process owns it, or it is read-only) nothing goes to the file.
// Safe to call from any thread; the remote configuration's delivery is judged
// on the main thread, from the engine's frame count.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Analytics.h"
#include "platform/AnalyticsEvent.h"
#include "platform/BoundedHistory.h"
#include "platform/RemoteValuesFile.h"

namespace tunefall {

// Where the desktop remote configuration comes from, and when.
struct DesktopRemoteConfigSource {
    static constexpr const char* kFileName = "remote_config.json";
    static constexpr std::uint64_t kDefaultReadyAfterFrames = 120;

    // Empty: kFileName in the engine's persistent data folder.
    std::filesystem::path file;
    std::uint64_t readyAfterFrames = kDefaultReadyAfterFrames;
};

class DesktopAnalytics : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr std::size_t kMaxUnwritten = 10000;

    // The file goes to the engine's persistent data folder, found at initialise.
    DesktopAnalytics();
    explicit DesktopAnalytics(std::filesystem::path folder);
    explicit DesktopAnalytics(DesktopRemoteConfigSource remoteSource);

    void initialise() override;
    bool isInitialised() const override;

    void progressionEvent(ProgressionStatus status, const ProgressionLevels& levels,
                          std::optional<int> score = std::nullopt) override;
    void designEvent(std::string_view eventId, std::optional<double> value = std::nullopt) override;
    void adEvent(AdAction action, AdType type, std::string_view network, std::string_view placement) override;

    bool remoteConfigReady() const override;
    std::string remoteConfigValue(std::string_view key, std::string_view fallback) const override;

    // Scripting: delivers a remote configuration, which makes it ready; the
    // values file is then never read.
    void deliverRemoteConfig(RemoteValues values);

    // The latest accepted events of this service (BoundedHistory), in the order sent.
    std::vector<AnalyticsEvent> events() const;
    // Lines not yet in the file (before initialise, or after a failed write).
    std::size_t unwrittenCount() const;
    // Empty before initialise.
    std::filesystem::path filePath() const;

private:
    void record(AnalyticsEvent event);
    void writeUnwritten();
    void deliverFileWhenDue() const;

    mutable std::mutex mutex_;
    std::optional<std::filesystem::path> folder_;
    std::optional<std::filesystem::path> file_;
    BoundedHistory<AnalyticsEvent> events_;
    std::deque<std::string> unwrittenLines_;
    bool writeFailing_ = false;
    bool writable_ = true;
    DesktopRemoteConfigSource remoteSource_;
    std::uint64_t createdFrame_ = 0;
    // The values file has been looked at (delivered or found missing).
    mutable bool remoteFileSettled_ = false;
    mutable std::optional<RemoteValues> remoteConfig_;
};

}  // namespace tunefall
