#pragma once

#include "monetisation/ZarelAds.h"
#include "platform/scene/Object.h"

#include <string>
#include <vector>

namespace Test {

// Adverts a test steers: whether a rewarded video is ready and whether the viewer
// watches it to the end, answered at once. It records every offer and every video.
// Installed over the game's own adverts for as long as `owner` lives.
class TestAds final : public Zarel::ZarelAds {
public:
    void InstallFor(const Engine::Object& owner) { Zarel::ZarelAds::Install(this, owner); }

    void ShowBanner(const std::string&) override {}
    void HideBanner() override {}
    void ShowInterstitial(int, const std::string&, Callback doneCallback) override {
        if (doneCallback) doneCallback();
    }
    bool IsRewardedVideoReady() override { return ready; }
    void SuggestRewardedVideo(const std::string& placement) override {
        suggested.push_back(placement);
    }
    void ShowRewardVideo(const std::string& placement, Callback successCallback,
                         Callback failCallback) override {
        shown.push_back(placement);
        const Callback& answer = watched ? successCallback : failCallback;
        if (answer) answer();
    }

    bool ready = true;
    bool watched = true;
    std::vector<std::string> suggested;
    std::vector<std::string> shown;
};

} // namespace Test
