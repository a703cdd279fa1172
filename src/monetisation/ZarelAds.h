#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/GameService.h"

namespace Zarel {

// The game's view of advertising: interstitial pacing and the no-ads switch.
class ZarelAds : public Base::GameService<ZarelAds> {
public:
    enum class Pacing { None, ByLevels, ByTime };

    virtual ~ZarelAds() = default;

    virtual void UseLevelBasedISInterval(int levels, int cooldownFromRV);
    virtual void UseTimeBasedISInterval(float seconds, float cooldownFromRV);
    virtual void SetShowsNonRewardAds(bool shows) { showsNonRewardAds = shows; }
    bool ShowsNonRewardAds() const { return showsNonRewardAds; }

    // Asks for an interstitial at a moment of the loop; `done` runs once it is over. No
    // advert is shown: the request is recorded (InterstitialRequests) and `done` runs at once.
    virtual void ShowInterstitial(int level, const std::string& placement, std::function<void()> done);
    struct InterstitialRequest {
        int level = 0;
        std::string placement;
    };
    const std::vector<InterstitialRequest>& InterstitialRequests() const { return interstitialRequests; }

    Pacing GetPacing() const { return pacing; }
    float Interval() const { return interval; }
    float CooldownFromRV() const { return cooldownFromRV; }

private:
    Pacing pacing = Pacing::None;
    float interval = 0;
    float cooldownFromRV = 0;
    bool showsNonRewardAds = true;
    std::vector<InterstitialRequest> interstitialRequests;
};

// The adapter over the publisher SDK's adverts.
class ZarelAdsNubo : public ZarelAds {};

} // namespace Zarel
