#pragma once

namespace Zarel {

// The game's view of advertising: interstitial pacing and the no-ads switch.
class ZarelAds {
public:
    enum class Pacing { None, ByLevels, ByTime };

    virtual ~ZarelAds() = default;

    virtual void UseLevelBasedISInterval(int levels, int cooldownFromRV);
    virtual void UseTimeBasedISInterval(float seconds, float cooldownFromRV);
    virtual void SetShowsNonRewardAds(bool shows) { showsNonRewardAds = shows; }
    bool ShowsNonRewardAds() const { return showsNonRewardAds; }

    Pacing GetPacing() const { return pacing; }
    float Interval() const { return interval; }
    float CooldownFromRV() const { return cooldownFromRV; }

private:
    Pacing pacing = Pacing::None;
    float interval = 0;
    float cooldownFromRV = 0;
    bool showsNonRewardAds = true;
};

// The adapter over the publisher SDK's adverts.
class ZarelAdsNubo : public ZarelAds {};

} // namespace Zarel
