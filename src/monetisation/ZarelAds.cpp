#include "monetisation/ZarelAds.h"

namespace Zarel {

void ZarelAds::UseLevelBasedISInterval(int levels, int cooldown) {
    pacing = Pacing::ByLevels;
    interval = static_cast<float>(levels);
    cooldownFromRV = static_cast<float>(cooldown);
}

void ZarelAds::UseTimeBasedISInterval(float seconds, float cooldown) {
    pacing = Pacing::ByTime;
    interval = seconds;
    cooldownFromRV = cooldown;
}

void ZarelAds::ShowInterstitial(int level, const std::string& placement, std::function<void()> done) {
    interstitialRequests.push_back({level, placement});
    if (done) done();
}

} // namespace Zarel
