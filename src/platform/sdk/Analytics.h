#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

enum class AnalyticsEventKind {
    LevelStarted,
    LevelCompleted,
    LevelFailed,
    Design,
    SuggestedRewardedAd,
    Advert,
    Purchase
};

struct AnalyticsEvent {
    AnalyticsEventKind kind = AnalyticsEventKind::Design;
    std::string name;
    std::optional<float> value;
    // The level the SDK believes is being played (the last one started), 0 before any.
    int level = 0;
    // Seconds since the Unix epoch.
    double time = 0.0;
};

const char* KindName(AnalyticsEventKind kind);

// The publisher's analytics. Each event is appended as one JSON line to "analytics.jsonl"
// in the data folder and kept in memory, newest last, for tests and the bot. The file
// stays on the device. When it reaches MaxFileBytes it becomes "analytics.1.jsonl"
// (replacing the older one) and a fresh file starts, so the newest events are kept and
// the two files never hold much more than twice that.
class Analytics {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr const char* OlderFileName = "analytics.1.jsonl";
    static constexpr std::uintmax_t MaxFileBytes = 4 * 1024 * 1024;
    // Older events are forgotten in memory (the file keeps them) so a long soak stays small.
    static constexpr std::size_t MaxEventsInMemory = 100000;

    // Empty: memory only. `maxFileBytes` is for tests.
    void SetOutputFile(std::filesystem::path file, std::uintmax_t maxFileBytes = MaxFileBytes);

    void LevelStarted(int level);
    // The SDK remembers the level that was started; the game passes nothing more.
    void LevelCompleted();
    void LevelFailed();
    void DesignEvent(std::string name, std::optional<float> value = std::nullopt);
    void SuggestedRewardedAd(std::string placement);
    // What the SDK reports of its own adverts and store: "Interstitial:Closed:LvlStart",
    // "Purchase:Succeeded:<product>".
    void AdvertEvent(std::string name);
    void PurchaseEvent(std::string name);

    const std::deque<AnalyticsEvent>& Events() const { return events; }
    void ClearEvents() { events.clear(); }
    int CurrentLevel() const { return currentLevel; }

private:
    void Record(AnalyticsEventKind kind, std::string name, std::optional<float> value);
    void Append(const AnalyticsEvent& event);
    void RotateWhenFull();

    std::filesystem::path outputFile;
    std::uintmax_t maxFileBytes = MaxFileBytes;
    std::uintmax_t fileBytes = 0; // the output file's size, followed as lines are appended
    std::deque<AnalyticsEvent> events;
    int currentLevel = 0;
    // Analytics never fails towards the game: one warning, then silence.
    bool warnedAboutFile = false;
};

} // namespace Engine
