/*
 * Passes the game's progress and design events on to the analytics of the publisher SDK.
 */
#include "monetisation/ZarelAnalyticsNubo.h"

#include "platform/sdk/Sdk.h"

namespace Zarel {
namespace {

// Looked up again for each event instead of being kept, so a report goes to the SDK that is
// current at that moment.
Engine::Analytics& SdkAnalytics() {
    return Engine::Sdk::Current().analytics;
}

} // namespace

void ZarelAnalyticsNubo::OnLevelStarted(int level) {
    SdkAnalytics().LevelStarted(level);
}
void ZarelAnalyticsNubo::OnLevelCompleted(int) {
    SdkAnalytics().LevelCompleted();
}
void ZarelAnalyticsNubo::OnLevelCompleted(int, int) {
    SdkAnalytics().LevelCompleted();
}
void ZarelAnalyticsNubo::OnLevelFailed(int) {
    SdkAnalytics().LevelFailed();
}
void ZarelAnalyticsNubo::OnLevelFailed(int, int) {
    SdkAnalytics().LevelFailed();
}

void ZarelAnalyticsNubo::TrackDesignEvent(const std::string& eventName, float eventValue) {
    SdkAnalytics().DesignEvent(eventName, eventValue);
}

} // namespace Zarel
