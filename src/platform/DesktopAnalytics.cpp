/*
 * Simulates the analytics service on a desktop: events are checked, stamped and stored in memory,
 * and their JSON lines go to a file. Each accepted event enters two stores, a bounded history for
 * looking back and a queue of lines still to be written. The queue is emptied by initialise and by
 * later events, once a writable file is known. Remote configuration comes from a file, read on the
 * first query after its frame has come, or is handed over directly. One mutex guards this state,
 * and the private helpers that touch it rely on their caller holding it.
 */
#include "platform/DesktopAnalytics.h"

#include <chrono>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "platform/AppendOnlyLineFile.h"

namespace tunefall {

namespace {

long long unixSecondsNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The service refuses what it could not chart: a progression needs its first
// level name, and a name may only follow a name.
bool hasValidLevels(const ProgressionLevels& levels) {
    if (levels.level1.empty()) return false;
    // Levels "a", "", "c" are refused because the third name follows a gap; "a" alone or "a", "b"
    // passes.
    return levels.level3.empty() || !levels.level2.empty();
}

std::uint64_t currentFrame() {
    engine::Engine* running = engine::Engine::current();
    // Without a running engine the frame counts as 0, so an object made before the engine starts
    // has a creation frame of 0.
    return running ? running->clock().frameCount() : 0;
}

}  // namespace

DesktopAnalytics::DesktopAnalytics() : createdFrame_(currentFrame()) {}

DesktopAnalytics::DesktopAnalytics(std::filesystem::path folder)
    : folder_(std::move(folder)), createdFrame_(currentFrame()) {}

DesktopAnalytics::DesktopAnalytics(DesktopRemoteConfigSource remoteSource)
    : remoteSource_(std::move(remoteSource)), createdFrame_(currentFrame()) {}

void DesktopAnalytics::initialise() {
    std::lock_guard lock(mutex_);
    // file_ doubles as the initialised flag, so a second call changes nothing.
    if (file_) {
        engine::Log::warning("Analytics: already initialised");
        return;
    }
    const std::filesystem::path folder = folder_ ? *folder_ : std::filesystem::path(engine::Application::persistentDataPath());
    std::error_code ignored;  // a folder that cannot be made shows up as a failed write below
    std::filesystem::create_directories(folder, ignored);
    file_ = folder / kFileName;
    // An explicitly given folder is always tried; only the default data folder depends on what the
    // application reports.
    writable_ = folder_ || engine::Application::canWriteDataFolder();
    if (!writable_) {
        // file_ is already set here, so isInitialised returns true even though nothing will be
        // written.
        engine::Log::info("Analytics: initialised; the data folder cannot be written, events stay in memory");
        return;
    }
    engine::Log::info("Analytics: initialised, events go to " + file_->string());
    // Writes the events that were recorded before initialisation, oldest first.
    writeUnwritten();
}

bool DesktopAnalytics::isInitialised() const {
    std::lock_guard lock(mutex_);
    return file_.has_value();
}

void DesktopAnalytics::progressionEvent(ProgressionStatus status, const ProgressionLevels& levels,
                                        std::optional<int> score) {
    // Checked before record, so a refused event reaches neither the history nor the file.
    if (!hasValidLevels(levels)) {
        engine::Log::warning("Analytics: progression event refused, its level names are \"" + levels.level1 +
                             "\", \"" + levels.level2 + "\", \"" + levels.level3 + "\"");
        return;
    }
    record(AnalyticsEvent::progression(status, levels, score));
}

void DesktopAnalytics::designEvent(std::string_view eventId, std::optional<double> value) {
    if (eventId.empty()) {
        engine::Log::warning("Analytics: design event refused, it has no name");
        return;
    }
    record(AnalyticsEvent::design(std::string(eventId), value));
}

void DesktopAnalytics::adEvent(AdAction action, AdType type, std::string_view network, std::string_view placement) {
    record(AnalyticsEvent::ad(action, type, std::string(network), std::string(placement)));
}

bool DesktopAnalytics::remoteConfigReady() const {
    std::lock_guard lock(mutex_);
    // The query itself triggers the delivery; no update loop does it. Both query methods do this,
    // so a value can be asked for without calling remoteConfigReady first.
    deliverFileWhenDue();
    return remoteConfig_.has_value();
}

std::string DesktopAnalytics::remoteConfigValue(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(mutex_);
    deliverFileWhenDue();
    if (!remoteConfig_) return std::string(fallback);
    const auto found = remoteConfig_->find(key);
    return found == remoteConfig_->end() ? std::string(fallback) : found->second;
}

void DesktopAnalytics::deliverRemoteConfig(RemoteValues values) {
    std::lock_guard lock(mutex_);
    // Settling the file here keeps a later query from reading it and replacing the values just
    // delivered.
    remoteFileSettled_ = true;
    remoteConfig_ = std::move(values);
}

// Caller holds mutex_. The file is looked at once, when its frame has come.
void DesktopAnalytics::deliverFileWhenDue() const {
    // With no engine running nothing is settled, so a later query tries again.
    if (remoteFileSettled_ || !engine::Engine::current()) return;
    // Created at frame 10 with a delay of 3, queries at frames 10 to 12 return here and the first
    // one from frame 13 on looks at the file.
    if (currentFrame() < createdFrame_ + remoteSource_.readyAfterFrames) return;
    // Set before the file is examined, so a missing or unreadable file is not tried again on every
    // query. remoteConfig_ then stays empty and callers get their fallback.
    remoteFileSettled_ = true;
    const std::filesystem::path file =
        remoteSource_.file.empty()
            ? std::filesystem::path(engine::Application::persistentDataPath()) / DesktopRemoteConfigSource::kFileName
            : remoteSource_.file;
    if (!engine::Files::exists(file)) {
        engine::Log::info("Analytics: no remote configuration, " + file.string() + " does not exist");
        return;
    }
    engine::Result<RemoteValues> values = readRemoteValuesFile(file);
    if (!values) {
        engine::Log::error("Analytics: remote configuration not delivered :: " + values.error());
        return;
    }
    engine::Log::info("Analytics: remote configuration delivered, " + std::to_string(values.value().size()) +
                      " values from " + file.string());
    remoteConfig_ = std::move(values.value());
}

std::vector<AnalyticsEvent> DesktopAnalytics::events() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the caller can read it while new events arrive. It
    // holds only the entries the history still keeps.
    return events_.since();
}

std::size_t DesktopAnalytics::unwrittenCount() const {
    std::lock_guard lock(mutex_);
    return unwrittenLines_.size();
}

std::filesystem::path DesktopAnalytics::filePath() const {
    std::lock_guard lock(mutex_);
    return file_.value_or(std::filesystem::path());
}

void DesktopAnalytics::record(AnalyticsEvent event) {
    std::lock_guard lock(mutex_);
    // The line is made before the event is moved into the history below. Its time is therefore
    // that of recording, even if the line is written much later.
    unwrittenLines_.push_back(event.toJsonLine(unixSecondsNow()));
    // While nothing can be written the queue stays bounded by giving up its oldest line. The
    // history has its own limit and is not affected.
    if (unwrittenLines_.size() > kMaxUnwritten) unwrittenLines_.pop_front();
    events_.push(std::move(event));
    if (file_ && writable_) writeUnwritten();
}

// Caller holds mutex_. Stops at the first failure so the file keeps the order sent.
void DesktopAnalytics::writeUnwritten() {
    const AppendOnlyLineFile file(*file_);
    std::size_t written = 0;
    for (; written < unwrittenLines_.size(); ++written) {
        const engine::Status status = file.append(unwrittenLines_[written]);
        if (!status) {
            // Logged once per failing stretch, not once per event.
            if (!writeFailing_) engine::Log::error("Analytics: events kept in memory, " + status.error());
            writeFailing_ = true;
            break;
        }
    }
    // Only a fully emptied queue ends a failing stretch. If some lines go through and a later one
    // fails, writeFailing_ stays set and nothing new is logged.
    if (written == unwrittenLines_.size() && writeFailing_) {
        engine::Log::info("Analytics: events written again to " + file_->string());
        writeFailing_ = false;
    }
    // Removes just the lines that were written: with five waiting and a failure on the third,
    // written is 2 and three remain in order.
    unwrittenLines_.erase(unwrittenLines_.begin(), unwrittenLines_.begin() + static_cast<std::ptrdiff_t>(written));
}

}  // namespace tunefall
