#pragma once

#include "framework/GameService.h"

#include <functional>
#include <string>

namespace Zarel {

// The game's view of advertising: the banner, interstitials at fixed moments of the loop
// and rewarded videos watched by choice. It decides whether an interstitial may show (the
// pacing gate), how long a rewarded video keeps the next one away (the cooldown) and
// whether non-rewarded adverts show at all (off after the no-ads purchase).
//
// Every callback may run before the call returns (nothing was shown) or frames later
// (after the advert); callers handle both.
class ZarelAds : public Base::GameService<ZarelAds> {
public:
    using Callback = std::function<void()>;

    ZarelAds() = default;
    virtual ~ZarelAds() = default;
    ZarelAds(const ZarelAds&) = delete;
    ZarelAds& operator=(const ZarelAds&) = delete;

    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    // `doneCallback` runs once in every case: after the advert, or at once when none shows.
    virtual void ShowInterstitial(int level, const std::string& placement,
                                  Callback doneCallback) = 0;
    virtual bool IsRewardedVideoReady() = 0;
    // Reports that a rewarded offer for the placement is in front of the player.
    virtual void SuggestRewardedVideo(const std::string& placement) = 0;
    // `successCallback` when the reward is granted, `failCallback` when it is not.
    virtual void ShowRewardVideo(const std::string& placement, Callback successCallback,
                                 Callback failCallback) = 0;
    virtual void SetShowsNonRewardAds(bool showAds) { showsNonRewardAds = showAds; }

    // True while banners and interstitials are allowed.
    bool ShowsNonRewardAds() const { return showsNonRewardAds; }

    // Paces by time alone: the level gate and cooldown go to 0.
    void UseTimeBasedISInterval(int seconds, int cooldownFromRV);
    // Paces by levels alone: the time gate and cooldown go to 0.
    void UseLevelBasedISInterval(int levels, int cooldownFromRV);
    void SetISIntervalAndRvCooldown(int levels, int levelCooldown, int seconds,
                                    int secondsCooldown);

    // Minimum seconds between two interstitials; 0 turns the time gate off.
    int iSIntervalSeconds = 30;
    // Seconds after a rewarded video before the next interstitial may show.
    int rVCooldownSeconds = 30;
    // Minimum levels between two interstitials; 0 turns the level gate off.
    int iSIntervalLevels = 0;
    // Levels after a rewarded video before the next interstitial may show.
    int rVCooldownLevels = 1;

private:
    bool showsNonRewardAds = false;
};

// Advertising without any SDK: every interstitial completes at once, every rewarded video
// succeeds at once.
class ZarelAdsDummy final : public ZarelAds {
public:
    void ShowBanner(const std::string&) override {}
    void HideBanner() override {}
    void ShowInterstitial(int level, const std::string& placement, Callback doneCallback) override;
    bool IsRewardedVideoReady() override { return true; }
    void SuggestRewardedVideo(const std::string&) override {}
    void ShowRewardVideo(const std::string& placement, Callback successCallback,
                         Callback failCallback) override;
};

} // namespace Zarel
