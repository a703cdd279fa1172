/*
 * Sets the interstitial pacing numbers and completes the dummy's adverts. Both pacing shortcuts go
 * through SetISIntervalAndRvCooldown, so a switch overwrites all four values.
 */
#include "monetisation/ZarelAds.h"

namespace Zarel {

// For example, (60, 20) stores 0 and 0 levels, 60 and 20 seconds.
void ZarelAds::UseTimeBasedISInterval(int seconds, int cooldownFromRV) {
    SetISIntervalAndRvCooldown(0, 0, seconds, cooldownFromRV);
}

void ZarelAds::UseLevelBasedISInterval(int levels, int cooldownFromRV) {
    SetISIntervalAndRvCooldown(levels, cooldownFromRV, 0, 0);
}

void ZarelAds::SetISIntervalAndRvCooldown(int levels, int levelCooldown, int seconds,
                                          int secondsCooldown) {
    iSIntervalLevels = levels;
    rVCooldownLevels = levelCooldown;
    iSIntervalSeconds = seconds;
    rVCooldownSeconds = secondsCooldown;
}

void ZarelAdsDummy::ShowInterstitial(int, const std::string&, Callback doneCallback) {
    // Calling an empty std::function throws, hence the test.
    if (doneCallback) doneCallback();
}

void ZarelAdsDummy::ShowRewardVideo(const std::string&, Callback successCallback, Callback) {
    if (successCallback) successCallback();
}

} // namespace Zarel
