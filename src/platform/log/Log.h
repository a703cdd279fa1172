#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The engine's log. Messages go to stderr (info to stdout); tests capture them
// with LogCapture to assert on the exact errors a rule must report.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Silences console output (captures still see everything). Used by the bot's --fast mode
    // and by benchmarks.
    static void SetQuiet(bool quiet);
};

// Collects every message written while it lives; nested captures all see them.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries; }
    std::vector<std::string> Messages(LogLevel level) const;
    std::vector<std::string> Errors() const { return Messages(LogLevel::Error); }
    std::vector<std::string> Warnings() const { return Messages(LogLevel::Warning); }
    bool Contains(std::string_view fragment) const;
    void Clear() { entries.clear(); }

private:
    friend class Log;
    std::vector<LogEntry> entries;
    bool echo;
};

} // namespace Engine
