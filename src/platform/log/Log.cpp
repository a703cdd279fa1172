/*
 * Delivers each message to the living captures and, when allowed, to the console. The level
 * shortcuts all go through Log::Write, which walks a list of raw pointers that LogCapture adds
 * itself to when built and leaves when destroyed. A capture silences the console unless it asks
 * for echo.
 */
#include "platform/log/Log.h"

#include <algorithm>
#include <cstdio>

namespace Engine {
namespace {

// A function-local static is built on the first call, so logging also works while other static
// objects are being initialised.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

bool quietOutput = false;

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "";
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    }
    return "";
}

} // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
void Log::SetQuiet(bool quiet) {
    quietOutput = quiet;
}

void Log::Write(LogLevel level, std::string_view message) {
    // The quiet flag counts only while nothing captures; a capture with echo prints even in quiet
    // mode.
    bool echo = Captures().empty() && !quietOutput;
    for (LogCapture* capture : Captures()) {
        capture->entries.push_back({level, std::string(message)});
        echo = echo || capture->echo;
    }
    if (!echo) return;
    std::FILE* stream = level == LogLevel::Info ? stdout : stderr;
    // A string_view need not end in a null byte, so its length is passed along.
    std::fprintf(stream, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()),
                 message.data());
}

LogCapture::LogCapture(bool echoToConsole) : echo(echoToConsole) {
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    auto& captures = Captures();
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> out;
    for (const LogEntry& e : entries)
        if (e.level == level) out.push_back(e.message);
    return out;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(entries.begin(), entries.end(), [&](const LogEntry& e) {
        return e.message.find(fragment) != std::string::npos;
    });
}

} // namespace Engine
