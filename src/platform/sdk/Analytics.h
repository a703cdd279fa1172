#pragma once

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
// in the data folder and kept in memory, newest last, for tests and the bot.
class Analytics {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    // Older events are forgotten in memory (the file keeps them) so a long soak stays small.
    static constexpr std::size_t MaxEventsInMemory = 100000;

    // Empty: memory only.
    void SetOutputFile(std::filesystem::path file);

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

    std::filesystem::path outputFile;
    std::deque<AnalyticsEvent> events;
    int currentLevel = 0;
    // Analytics never fails towards the game: one warning, then silence.
    bool warnedAboutFile = false;
};

} // namespace Engine
