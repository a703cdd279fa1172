#pragma once

#include <string>

namespace Zarel {

// What the game reports about a player's progress. The save game owns the one adapter in
// use; every caller reaches analytics through it.
class ZarelAnalytics {
public:
    virtual ~ZarelAnalytics() = default;

    virtual void OnLevelStarted(int level) = 0;
    virtual void OnLevelCompleted(int level) = 0;
    virtual void OnLevelCompleted(int level, int score) = 0;
    virtual void OnLevelFailed(int level) = 0;
    virtual void OnLevelFailed(int level, int score) = 0;
    virtual void TrackDesignEvent(const std::string& eventName, float eventValue) = 0;

    // "Level_12" for level 12.
    static std::string LevelToString(int level);
    // `value` in decimal with leading zeros up to `minDigits` digits; longer numbers are
    // written in full ("{0:000}" formatting: 7 gives "007", 1000 gives "1000").
    static std::string PaddedNumber(int value, int minDigits);
};

} // namespace Zarel
