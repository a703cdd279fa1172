#pragma once

#include "monetisation/ZarelAnalytics.h"

namespace Zarel {

// Reports to the publisher SDK in use (Engine::Sdk::Current()). The SDK remembers the level
// that was started, so completion and failure pass neither level nor score.
class ZarelAnalyticsNubo final : public ZarelAnalytics {
public:
    void OnLevelStarted(int level) override;
    void OnLevelCompleted(int level) override;
    void OnLevelCompleted(int level, int score) override;
    void OnLevelFailed(int level) override;
    void OnLevelFailed(int level, int score) override;
    void TrackDesignEvent(const std::string& eventName, float eventValue) override;
};

} // namespace Zarel
