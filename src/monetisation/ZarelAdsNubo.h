#pragma once

#include "monetisation/ZarelAds.h"

#include <functional>
#include <memory>

namespace Engine {
class Sdk;
struct AdvertInfo;
} // namespace Engine

namespace Zarel {

// Advertising over the publisher SDK installed when it is made (Engine::Sdk::Current()).
// Pacing is not saved: it starts afresh with every application start.
class ZarelAdsNubo final : public ZarelAds {
public:
    // Shows the banner when allowed and listens to the SDK's advert events, at once when
    // the SDK is ready or else once it reports ready.
    ZarelAdsNubo();
    ~ZarelAdsNubo() override;

    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;
    void ShowInterstitial(int level, const std::string& placement, Callback doneCallback) override;
    bool IsRewardedVideoReady() override;
    void SuggestRewardedVideo(const std::string& placement) override;
    void ShowRewardVideo(const std::string& placement, Callback successCallback,
                         Callback failCallback) override;
    void SetShowsNonRewardAds(bool showAds) override;

    // The save game's current level, read when a rewarded video starts; the start-up
    // points it at the save game.
    void SetLevelSource(std::function<int()> source) { levelSource = std::move(source); }

    float LastISTime() const { return lastISTime; }
    int LastISLevel() const { return lastISLevel; }

private:
    void Initialise();
    void OnBannerLoaded(const Engine::AdvertInfo& info);
    void OnInterstitialClosed(const Engine::AdvertInfo& info);
    void OnInterstitialShowFailed(const Engine::AdvertInfo& info);
    void OnInterstitialLoadFailed(const Engine::AdvertInfo& info);
    void OnRewarded(const Engine::AdvertInfo& info);
    void OnRewardedClosed(const Engine::AdvertInfo& info);
    void OnRewardedShowFailed(const Engine::AdvertInfo& info);
    void InvokeInterstitialDone();
    void SetTimersAfterIS();
    void SetTimersAfterRV();
    template <class... Args> auto Forward(void (ZarelAdsNubo::*handler)(Args...));

    Engine::Sdk& sdk;
    // The SDK's events hold only a weak reference, so an SDK that outlives this object
    // (or the other way round) never calls into a destroyed one.
    std::shared_ptr<ZarelAdsNubo*> self;
    std::function<int()> levelSource;

    float lastISTime = 0;
    int lastISLevel = -1;
    bool rewardSuccess = false;
    Callback rvFailCallback;
    Callback rvSuccessCallback;
    Callback interstitialDoneCallback;
    int currentLevel = 0;
};

} // namespace Zarel
