/*
 * A sink registered in the constructor copies log entries into a list, and the destructor
 * unregisters it by its token. The queries take the same lock as the sink, so they can run while
 * workers are still logging.
 */
#pragma once
// Collects log entries for the lifetime of a test scope. Entries may arrive from
// other threads (background workers), hence the lock.
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace tunefall::test {

class LogCapture {
public:
    LogCapture() {
        // The members are built before this body runs, so an entry may arrive as soon as the sink
        // is added. The sink holds `this`, which is why copying is deleted.
        token_ = engine::Log::addSink([this](const engine::LogEntry& entry) {
            std::lock_guard lock(mutex_);
            entries_.push_back(entry);
        });
    }
    ~LogCapture() { engine::Log::removeSink(token_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Entries at `level` whose text contains every one of `parts`.
    int count(engine::LogLevel level, std::initializer_list<std::string_view> parts = {}) const {
        std::lock_guard lock(mutex_);
        int matches = 0;
        for (const engine::LogEntry& entry : entries_) {
            // With no parts the level alone decides. Parts may appear in any order and may
            // overlap.
            bool all = entry.level == level;
            for (std::string_view part : parts) all = all && entry.text.find(part) != std::string::npos;
            matches += all ? 1 : 0;
        }
        return matches;
    }

    // Compares the whole text and ignores the level.
    std::size_t countExact(std::string_view text) const {
        std::lock_guard lock(mutex_);
        std::size_t matches = 0;
        for (const engine::LogEntry& entry : entries_) matches += entry.text == text ? 1 : 0;
        return matches;
    }
    bool containsFragment(std::string_view fragment) const {
        std::lock_guard lock(mutex_);
        for (const engine::LogEntry& entry : entries_) {
            if (entry.text.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    // Returns a copy made under the lock, so the caller can walk it while new entries arrive.
    std::vector<engine::LogEntry> entries() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<engine::LogEntry> entries_;
    int token_ = 0;
};

}  // namespace tunefall::test
