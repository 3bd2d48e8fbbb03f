#pragma once
// The engine's log. Many behaviours of the game are pinned down by their exact
// log lines, so texts pass through unchanged (UTF-8, no prefixes added to what
// sinks receive). Safe to call from any thread.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(LogLevel level, std::string_view text);

    // Sinks see every entry in order; returns a token for removeSink.
    static int addSink(Sink sink);
    static void removeSink(int token);
    // The console sink writes to stderr; on by default.
    static void setConsoleEnabled(bool enabled);
};

const char* logLevelName(LogLevel level);

}  // namespace engine
