/*
 * Simulates one full-screen advert at a time, plus a banner. A show request either starts playing
 * or queues a failure in the due list; Advance runs that list, then counts the advert down, grants
 * the reward and may finish it. Close ends it through the same Finish. Settings are read when each
 * decision is made, and raised events go to the analytics before their listeners.
 */
#include "platform/sdk/Adverts.h"

#include "platform/sdk/Analytics.h"
#include "platform/sdk/RemoteVariables.h"

namespace Engine {

const char* KindName(AdvertKind kind) {
    switch (kind) {
    case AdvertKind::Banner:
        return "Banner";
    case AdvertKind::Interstitial:
        return "Interstitial";
    case AdvertKind::RewardedVideo:
        return "RewardedVideo";
    }
    return "Unknown";
}

Adverts::Adverts(const RemoteVariables& remoteSettings, Analytics& sdkAnalytics)
    : settings(remoteSettings), analytics(sdkAnalytics) {}

bool Adverts::Setting(const char* key, bool fallback) const {
    return settings.GetBool(key, fallback);
}

void Adverts::LoadBanner() {
    due.push_back([this] {
        // Tested when the queued call runs, so two loads before one Advance still raise a single
        // event.
        if (bannerReady) return;
        bannerReady = true;
        Raise(bannerLoaded, {AdvertKind::Banner, ""}, "Loaded");
    });
}

void Adverts::ShowBanner() {
    bannerWanted = true;
}
void Adverts::HideBanner() {
    bannerWanted = false;
}

bool Adverts::IsInterstitialAvailable() const {
    // An advert of either kind on screen makes both kinds unavailable.
    return !playing && Setting("SDK_IS_AVAILABLE", true);
}
bool Adverts::IsRewardedVideoAvailable() const {
    return !playing && Setting("SDK_RV_AVAILABLE", true);
}

void Adverts::ShowInterstitial(const std::string& placement) {
    Show(AdvertKind::Interstitial, placement);
}
void Adverts::ShowRewardedVideo(const std::string& placement) {
    Show(AdvertKind::RewardedVideo, placement);
}

void Adverts::Show(AdvertKind kind, const std::string& placement) {
    AdvertInfo info{kind, placement};
    // Recorded before any check, so requests that fail are listed too.
    showRequests.push_back(info);
    const bool rewardedKind = kind == AdvertKind::RewardedVideo;
    const bool available = rewardedKind ? IsRewardedVideoAvailable() : IsInterstitialAvailable();
    if (!available || Setting("SDK_AD_SHOW_FAILS", false)) {
        Later(rewardedKind ? rewardedShowFailed : interstitialShowFailed, std::move(info),
              "ShowFailed");
        return;
    }
    if (!rewardedKind && Setting("SDK_IS_LOAD_FAILS", false)) {
        Later(interstitialLoadFailed, std::move(info), "LoadFailed");
        return;
    }
    // A negative setting counts as zero; such an advert runs out on the first Advance.
    const float length = std::max(0.0f, settings.GetFloat("SDK_AD_SECONDS", DefaultSeconds));
    playing = Playing{info, length, length, false};
    Report(info, "Shown");
    if (rewardedKind) {
        // Invoked at once, inside the call that shows the advert, whereas "Started" waits in the
        // queue.
        rewardedAvailabilityChanged.Invoke(false);
        Later(rewardedStarted, std::move(info), "Started");
    }
}

void Adverts::Later(Event<const AdvertInfo&>& event, AdvertInfo info, const char* what) {
    // The event is held by reference and this object by pointer, so both must stay in place until
    // the queue has run; the info is owned by the closure.
    due.push_back([this, &event, info = std::move(info), what] { Raise(event, info, what); });
}

void Adverts::Raise(const Event<const AdvertInfo&>& event, const AdvertInfo& info,
                    const char* what) const {
    Report(info, what);
    event.Invoke(info);
}

void Adverts::Report(const AdvertInfo& info, const char* what) const {
    analytics.AdvertEvent(std::string(KindName(info.kind)) + ":" + what + ":" + info.placement);
}

void Adverts::Advance(float unscaledSeconds) {
    // Events raised now may show the next advert, whose own events wait for the next frame.
    std::vector<std::function<void()>> raising;
    // Swapping lets listeners queue new events without disturbing this loop.
    raising.swap(due);
    for (const std::function<void()>& raise : raising)
        raise();
    if (!playing) return;
    // Taken before the countdown so that only the crossing counts: with length 5, going from 2.6
    // to 2.4 passes 2.5 and closes the video early.
    const bool wasHalfway = playing->secondsLeft <= playing->length / 2;
    playing->secondsLeft = std::max(0.0f, playing->secondsLeft - unscaledSeconds);
    const bool rewardedKind = playing->info.kind == AdvertKind::RewardedVideo;
    if (rewardedKind && !wasHalfway && playing->secondsLeft <= playing->length / 2 &&
        Setting("SDK_RV_CLOSED_EARLY", false)) {
        Finish(true);
        return;
    }
    if (playing->secondsLeft > 0) return;
    // The flag stops a second reward on later frames, when an advert that does not close itself
    // stays open at zero.
    if (rewardedKind && !playing->rewardGranted) GrantReward();
    // Asked again because a listener to the reward may have closed the advert.
    if (closesByItself && playing) Finish(false);
}

void Adverts::GrantReward() {
    playing->rewardGranted = true;
    Raise(rewarded, playing->info, "Rewarded");
}

void Adverts::Close() {
    if (!playing) return;
    Finish(playing->secondsLeft > 0);
}

void Adverts::Finish(bool early) {
    // Callers make sure an advert is playing. It is copied and cleared before the events, so a
    // listener can already show the next one; the availability reported afterwards is then false.
    const Playing ended = *playing;
    playing.reset();
    if (ended.info.kind == AdvertKind::RewardedVideo) {
        Raise(rewardedClosed, ended.info, early ? "ClosedEarly" : "Closed");
        rewardedAvailabilityChanged.Invoke(IsRewardedVideoAvailable());
        return;
    }
    Raise(interstitialClosed, ended.info, early ? "ClosedEarly" : "Closed");
}

void Adverts::Click() {
    // Taps on an interstitial raise nothing.
    if (!playing || playing->info.kind != AdvertKind::RewardedVideo) return;
    Raise(rewardedClicked, playing->info, "Clicked");
}

} // namespace Engine
