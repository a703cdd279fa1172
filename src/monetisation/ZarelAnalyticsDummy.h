#pragma once

#include "monetisation/ZarelAnalytics.h"

namespace Zarel {

// Reports nothing; the game runs unchanged without an analytics backend.
class ZarelAnalyticsDummy final : public ZarelAnalytics {
public:
    void OnLevelStarted(int) override {}
    void OnLevelCompleted(int) override {}
    void OnLevelCompleted(int, int) override {}
    void OnLevelFailed(int) override {}
    void OnLevelFailed(int, int) override {}
    void TrackDesignEvent(const std::string&, float) override {}
};

} // namespace Zarel
