/*
 * Writes log entries to stderr and to the registered sinks, with one shared state behind one lock.
 * The lock stays held while the sinks run, so entries from different threads are delivered one at
 * a time, and a slow sink holds up the other threads that log.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::recursive_mutex mutex;  // a sink may log again (tests that echo)
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextToken = 1;
    bool console = true;
};

// Built on first use, so logging also works from the static initialisers of other files.
LogState& state() {
    static LogState instance;
    return instance;
}

}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::write(LogLevel level, std::string_view text) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    LogEntry entry{level, std::string(text)};
    if (s.console) std::fprintf(stderr, "[%s] %s\n", logLevelName(level), entry.text.c_str());
    // With the copy, adding or removing sinks during delivery can't invalidate this loop; the
    // change counts from the next write.
    auto sinks = s.sinks;  // a sink may remove itself
    for (auto& [token, sink] : sinks) sink(entry);
}

int Log::addSink(Sink sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // Tokens count up and are not reused, so removing a stale one does nothing.
    int token = s.nextToken++;
    s.sinks.emplace_back(token, std::move(sink));
    return token;
}

void Log::removeSink(int token) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [token](const auto& entry) { return entry.first == token; });
}

void Log::setConsoleEnabled(bool enabled) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

}  // namespace engine
