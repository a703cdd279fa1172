/*
 * Stamps each event with the current level and the wall-clock time, appends it to the output file
 * as a line of JSON, then keeps it in a bounded queue. All the public event methods go through
 * Record, and Append handles the file, rotating it first when it is full. File trouble is logged
 * at most once per output file and never stops the in-memory record.
 */
#include "platform/sdk/Analytics.h"

#include "platform/log/Log.h"
#include "platform/save/JsonFile.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

double UnixSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

} // namespace

// These names are written to the file as "kind", so changing one changes what readers of the log
// must look for.
const char* KindName(AnalyticsEventKind kind) {
    switch (kind) {
    case AnalyticsEventKind::LevelStarted:
        return "level_started";
    case AnalyticsEventKind::LevelCompleted:
        return "level_completed";
    case AnalyticsEventKind::LevelFailed:
        return "level_failed";
    case AnalyticsEventKind::Design:
        return "design";
    case AnalyticsEventKind::SuggestedRewardedAd:
        return "suggested_rewarded_ad";
    case AnalyticsEventKind::Advert:
        return "advert";
    case AnalyticsEventKind::Purchase:
        return "purchase";
    }
    return "unknown";
}

void Analytics::SetOutputFile(std::filesystem::path file, std::uintmax_t maxBytes) {
    outputFile = std::move(file);
    maxFileBytes = maxBytes;
    warnedAboutFile = false;
    std::error_code error;
    // Picks up the size of an existing file, so the limit holds across runs. A file that cannot be
    // measured, such as one not yet created, counts as empty.
    fileBytes = outputFile.empty() ? 0 : std::filesystem::file_size(outputFile, error);
    if (error) fileBytes = 0;
}

void Analytics::RotateWhenFull() {
    // Checked before a line is written, so the file can pass the limit by one line: with a limit
    // of 100, a 60-byte line still goes into a file of 95, and the next append rotates.
    if (fileBytes < maxFileBytes) return;
    std::error_code error;
    std::filesystem::rename(outputFile, outputFile.parent_path() / OlderFileName, error);
    if (error) {
        // Better to keep writing one file that grows than to lose events.
        if (!warnedAboutFile)
            Log::Warning("could not rotate " + outputFile.string() + ": " + error.message());
        warnedAboutFile = true;
        // The size stays as it was, so the next append tries to rotate again.
        return;
    }
    fileBytes = 0;
}

void Analytics::LevelStarted(int level) {
    // Set before recording, so the start event already carries the new level. It stays set after
    // the level ends, and later events carry it too.
    currentLevel = level;
    Record(AnalyticsEventKind::LevelStarted, "", std::nullopt);
}

void Analytics::LevelCompleted() {
    Record(AnalyticsEventKind::LevelCompleted, "", std::nullopt);
}
void Analytics::LevelFailed() {
    Record(AnalyticsEventKind::LevelFailed, "", std::nullopt);
}

void Analytics::DesignEvent(std::string name, std::optional<float> value) {
    Record(AnalyticsEventKind::Design, std::move(name), value);
}

void Analytics::SuggestedRewardedAd(std::string placement) {
    Record(AnalyticsEventKind::SuggestedRewardedAd, std::move(placement), std::nullopt);
}

void Analytics::AdvertEvent(std::string name) {
    Record(AnalyticsEventKind::Advert, std::move(name), std::nullopt);
}
void Analytics::PurchaseEvent(std::string name) {
    Record(AnalyticsEventKind::Purchase, std::move(name), std::nullopt);
}

void Analytics::Record(AnalyticsEventKind kind, std::string name, std::optional<float> value) {
    AnalyticsEvent event{kind, std::move(name), value, currentLevel, UnixSeconds()};
    // Must come before the event is moved into the queue.
    Append(event);
    events.push_back(std::move(event));
    if (events.size() > MaxEventsInMemory) events.pop_front();
}

void Analytics::Append(const AnalyticsEvent& event) {
    if (outputFile.empty()) return;
    // A missing value is written as null, so each line has the same keys.
    const nlohmann::json line = {
        {"kind", KindName(event.kind)},
        {"name", event.name},
        {"value", event.value ? nlohmann::json(*event.value) : nlohmann::json(nullptr)},
        {"level", event.level},
        {"time", event.time},
    };
    RotateWhenFull();
    const std::string text = DumpJsonCompact(line) + '\n';
    // Binary mode keeps the newline one byte on every platform, so the counted size matches the
    // file. The stream closes when this call ends and is not open during a rename.
    std::ofstream out(outputFile, std::ios::app | std::ios::binary);
    // Opening a stream does not create folders, so a failure leads to one more try after creating
    // them.
    if (!out) {
        std::error_code ignored;
        std::filesystem::create_directories(outputFile.parent_path(), ignored);
        out.open(outputFile, std::ios::app | std::ios::binary);
    }
    if (out && out << text) fileBytes += text.size();
    // The flag is shared with rotation: a warning from either one silences both until
    // SetOutputFile is called.
    if (!out && !warnedAboutFile) {
        warnedAboutFile = true;
        Log::Warning("could not append to " + outputFile.string() + "; analytics stay in memory");
    }
}

} // namespace Engine
