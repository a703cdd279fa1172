/*
 * Shows banners, interstitials and rewarded videos through the publisher SDK and spaces the
 * interstitials by elapsed time and by levels. A show request stores the level and the caller's
 * callbacks; the SDK's events arrive later, run those callbacks and move lastISTime and
 * lastISLevel. Rewarded videos write that same pair, so watching one also shifts when the next
 * interstitial may appear. The SDK's events reach the handlers through Forward.
 */
#include "monetisation/ZarelAdsNubo.h"

#include "platform/log/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/sdk/AdvertClock.h"
#include "platform/sdk/Sdk.h"

namespace Zarel {
namespace {

const Engine::Time& Clock() {
    return Engine::Runtime::Current().GetTime();
}

} // namespace

// Args are deduced from the handler, so one helper serves both the argument-free Initialise and
// the advert events. The lock fails once self has gone with its owner, and the listener then does
// nothing.
template <class... Args> auto ZarelAdsNubo::Forward(void (ZarelAdsNubo::*handler)(Args...)) {
    return [weak = std::weak_ptr<ZarelAdsNubo*>(self), handler](Args... args) {
        if (const std::shared_ptr<ZarelAdsNubo*> alive = weak.lock()) ((*alive)->*handler)(args...);
    };
}

ZarelAdsNubo::ZarelAdsNubo()
    : sdk(Engine::Sdk::Current()), self(std::make_shared<ZarelAdsNubo*>(this)) {
    Engine::Runtime::Current().GetSystem<Engine::AdvertClock>();
    // A negative level means that no level has been seen yet; ShowInterstitial replaces it on the
    // first request.
    lastISLevel = -1;
    SetShowsNonRewardAds(true);
    if (sdk.IsInitialized())
        Initialise();
    else
        sdk.initializedEvent.AddListener(Forward(&ZarelAdsNubo::Initialise));
}

ZarelAdsNubo::~ZarelAdsNubo() = default;

void ZarelAdsNubo::Initialise() {
    Engine::Adverts& adverts = sdk.adverts;
    // Registered before LoadBanner so that a load reported straight away is still heard.
    adverts.bannerLoaded.AddListener(Forward(&ZarelAdsNubo::OnBannerLoaded));
    adverts.LoadBanner();
    adverts.interstitialClosed.AddListener(Forward(&ZarelAdsNubo::OnInterstitialClosed));
    adverts.interstitialShowFailed.AddListener(Forward(&ZarelAdsNubo::OnInterstitialShowFailed));
    adverts.interstitialLoadFailed.AddListener(Forward(&ZarelAdsNubo::OnInterstitialLoadFailed));
    adverts.rewardedShowFailed.AddListener(Forward(&ZarelAdsNubo::OnRewardedShowFailed));
    adverts.rewardedClosed.AddListener(Forward(&ZarelAdsNubo::OnRewardedClosed));
    adverts.rewarded.AddListener(Forward(&ZarelAdsNubo::OnRewarded));
    // Started, availability changed and clicked ask nothing of the game.
}

void ZarelAdsNubo::ShowBanner(const std::string&) {
    if (ShowsNonRewardAds() && sdk.IsInitialized()) sdk.adverts.ShowBanner();
}

void ZarelAdsNubo::HideBanner() {
    sdk.adverts.HideBanner();
}

void ZarelAdsNubo::SetShowsNonRewardAds(bool showAds) {
    ZarelAds::SetShowsNonRewardAds(showAds);
    if (showAds)
        sdk.adverts.ShowBanner();
    else
        sdk.adverts.HideBanner();
}

void ZarelAdsNubo::OnBannerLoaded(const Engine::AdvertInfo&) {
    if (ShowsNonRewardAds()) sdk.adverts.ShowBanner();
}

void ZarelAdsNubo::ShowInterstitial(int level, const std::string& placement,
                                    Callback doneCallback) {
    // The first request acts as if an interstitial had been shown one level earlier. Starting at
    // level 5 stores 4, so an interval of 3 levels first allows one at level 7.
    if (lastISLevel < 0) lastISLevel = level - 1;
    // Kept for SetTimersAfterIS, which runs from an SDK event that carries no level.
    currentLevel = level;
    interstitialDoneCallback = std::move(doneCallback);
    const bool timePassed =
        Clock().UnscaledNow() >= static_cast<double>(lastISTime) + iSIntervalSeconds;
    const bool levelsPassed = level >= lastISLevel + iSIntervalLevels;
    const bool available = ShowsNonRewardAds() && sdk.adverts.IsInterstitialAvailable();
    if (timePassed && levelsPassed && available) {
        sdk.adverts.ShowInterstitial(placement);
        return;
    }
    // A refused request leaves the timers alone, so it does not delay the next one.
    InvokeInterstitialDone();
}

// Refusal, closing, a failed show and a failed load all end here. Whichever comes first runs the
// callback, and a later one for the same request finds it empty.
void ZarelAdsNubo::InvokeInterstitialDone() {
    // Cleared before the call: the callback may ask for the next interstitial.
    Callback done = std::move(interstitialDoneCallback);
    interstitialDoneCallback = nullptr;
    if (done) done();
}

void ZarelAdsNubo::OnInterstitialClosed(const Engine::AdvertInfo&) {
    InvokeInterstitialDone();
    SetTimersAfterIS();
}

// An interstitial that failed to show counts as shown for pacing.
void ZarelAdsNubo::OnInterstitialShowFailed(const Engine::AdvertInfo& info) {
    OnInterstitialClosed(info);
}

// Unlike a failed show, a failed load leaves the pacing as it was.
void ZarelAdsNubo::OnInterstitialLoadFailed(const Engine::AdvertInfo&) {
    InvokeInterstitialDone();
}

void ZarelAdsNubo::SetTimersAfterIS() {
    lastISTime = static_cast<float>(Clock().UnscaledNow());
    lastISLevel = currentLevel;
}

bool ZarelAdsNubo::IsRewardedVideoReady() {
    return sdk.IsInitialized() && sdk.adverts.IsRewardedVideoAvailable();
}

void ZarelAdsNubo::SuggestRewardedVideo(const std::string& placement) {
    sdk.analytics.SuggestedRewardedAd(placement);
}

void ZarelAdsNubo::ShowRewardVideo(const std::string& placement, Callback successCallback,
                                   Callback failCallback) {
    if (!levelSource)
        Engine::Log::Error(
            "ZarelAdsNubo: no level source is set; the rewarded cooldown counts from level 0");
    currentLevel = levelSource ? levelSource() : 0;
    rewardSuccess = false;
    rvSuccessCallback = std::move(successCallback);
    rvFailCallback = std::move(failCallback);
    if (sdk.adverts.IsRewardedVideoAvailable()) {
        sdk.adverts.ShowRewardedVideo(placement);
        return;
    }
    // Reached only when no video was available. The caller hears of the failure at once, and the
    // timers stay as they were.
    if (!rewardSuccess && rvFailCallback) rvFailCallback();
}

void ZarelAdsNubo::OnRewarded(const Engine::AdvertInfo&) {
    // Set before the close event is handled, so that OnRewardedClosed does not report a failure
    // after a reward.
    rewardSuccess = true;
    if (rvSuccessCallback) rvSuccessCallback();
    SetTimersAfterRV();
}

void ZarelAdsNubo::OnRewardedClosed(const Engine::AdvertInfo&) {
    if (!rewardSuccess && rvFailCallback) rvFailCallback();
    SetTimersAfterRV();
}

void ZarelAdsNubo::OnRewardedShowFailed(const Engine::AdvertInfo&) {
    if (!rewardSuccess && rvFailCallback) rvFailCallback();
}

void ZarelAdsNubo::SetTimersAfterRV() {
    lastISTime = static_cast<float>(Clock().Now()) +
                 static_cast<float>(rVCooldownSeconds - iSIntervalSeconds);
    // Shifted so that the interval ShowInterstitial adds cancels out and the cooldown remains. At
    // level 10, with a cooldown of 2 and an interval of 5, this stores 7, and 7 + 5 allows the
    // next interstitial at level 12.
    lastISLevel = currentLevel + rVCooldownLevels - iSIntervalLevels;
}

} // namespace Zarel
