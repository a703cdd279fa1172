#pragma once

#include "platform/event/Event.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Analytics;
class RemoteVariables;

enum class AdvertKind { Banner, Interstitial, RewardedVideo };
const char* KindName(AdvertKind kind);

// What an advert event passes: the kind of advert and the placement it was shown for.
struct AdvertInfo {
    AdvertKind kind = AdvertKind::Interstitial;
    std::string placement;
};

// The publisher's adverts, simulated. An advert plays for a number of seconds of unscaled
// time, counted down by `Advance` (once a frame); a rewarded video grants its reward when
// its time is up. Headless, an advert closes itself then; in the window the player closes
// it (`Close`), which before the time is up forfeits a rewarded video's reward.
//
// How the simulation behaves is read from the remote configuration whenever it matters,
// so "remote_config.json" and tests (`RemoteVariables::SetOverride`) both steer it:
//   SDK_IS_AVAILABLE    (true)  an interstitial is ready
//   SDK_RV_AVAILABLE    (true)  a rewarded video is ready
//   SDK_AD_SHOW_FAILS   (false) a shown advert fails to play
//   SDK_IS_LOAD_FAILS   (false) a shown interstitial turns out not to have loaded
//   SDK_RV_CLOSED_EARLY (false) the viewer closes a rewarded video halfway, unrewarded
//   SDK_AD_SECONDS      (5)     how long an advert plays
// Every event is raised from `Advance` or `Close`, on the game's thread, never from inside
// the call that showed the advert; each is also reported to the analytics.
class Adverts {
public:
    static constexpr float DefaultSeconds = 5.0f;

    // The advert on screen.
    struct Playing {
        AdvertInfo info;
        float length = 0;
        float secondsLeft = 0;
        bool rewardGranted = false;
    };

    Adverts(const RemoteVariables& settings, Analytics& analytics);

    // Prepares the banner; `bannerLoaded` follows on the next `Advance`.
    void LoadBanner();
    // The banner shows once it is loaded and while it is asked to show.
    void ShowBanner();
    void HideBanner();
    bool IsBannerShown() const { return bannerReady && bannerWanted; }

    bool IsInterstitialAvailable() const;
    void ShowInterstitial(const std::string& placement);
    bool IsRewardedVideoAvailable() const;
    void ShowRewardedVideo(const std::string& placement);

    // Counts the advert on screen down and raises the events that are due.
    void Advance(float unscaledSeconds);
    // The viewer closes the advert on screen.
    void Close();
    // The viewer taps the advert itself.
    void Click();
    const std::optional<Playing>& Current() const { return playing; }
    bool IsShowing() const { return playing.has_value(); }

    // Headless (the default) an advert closes itself when its time is up.
    void SetClosesByItself(bool closes) { closesByItself = closes; }

    // Every advert asked to show, oldest first, for tests and the bot.
    const std::vector<AdvertInfo>& ShowRequests() const { return showRequests; }

    Event<const AdvertInfo&> bannerLoaded;
    Event<const AdvertInfo&> interstitialClosed;
    Event<const AdvertInfo&> interstitialShowFailed;
    Event<const AdvertInfo&> interstitialLoadFailed;
    Event<const AdvertInfo&> rewardedStarted;
    Event<const AdvertInfo&> rewardedShowFailed;
    Event<const AdvertInfo&> rewardedClosed;
    // The reward is the placement's: the game knows what each placement pays.
    Event<const AdvertInfo&> rewarded;
    Event<bool> rewardedAvailabilityChanged;
    Event<const AdvertInfo&> rewardedClicked;

private:
    void Show(AdvertKind kind, const std::string& placement);
    // Queues an event for the next `Advance`, as the real SDK raises its events later.
    void Later(Event<const AdvertInfo&>& event, AdvertInfo info, const char* what);
    void Raise(const Event<const AdvertInfo&>& event, const AdvertInfo& info,
               const char* what) const;
    void GrantReward();
    void Finish(bool early);
    bool Setting(const char* key, bool fallback) const;
    void Report(const AdvertInfo& info, const char* what) const;

    const RemoteVariables& settings;
    Analytics& analytics;
    std::optional<Playing> playing;
    std::vector<std::function<void()>> due;
    bool bannerReady = false;
    bool bannerWanted = false;
    bool closesByItself = true;
    std::vector<AdvertInfo> showRequests;
};

} // namespace Engine
