#pragma once

#include "framework/BasePanel.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "presentation/AudioSfx.h"
#include "ui/CoinCounter.h"
#include "ui/ZarelButton.h"

namespace Engine {
class UiRect;
}

namespace Zarel {

// After each opened box: the box's coins fly into the overlay's own counter, then the
// claim pays them. The plain claim is offered after the rewarded offers: doubled, or
// multiplied by stopping a swinging indicator. A claim flies the coins on to the in-game
// panel's counter, which pays them into the save, and closes the overlay; the level
// waits while it is open. When the configuration asks for an interstitial after the
// level, the plain claim asks for one first and pays when it is over.
class LevelCompleteOverlay : public Base::BasePanel {
    ENGINE_TYPE(LevelCompleteOverlay)
public:
    static constexpr const char* RvDoubleId = "LvlCompleteX2";
    static constexpr const char* RvTimingId = "LvlCompleteTapTime";
    static constexpr const char* InterstitialPlacement = "LvlComplete";
    static constexpr float CountSeconds = 0.8f;
    static constexpr float ClaimButtonDelay = 0.6f;
    static constexpr float ClaimSeconds = 0.8f;
    // Every third level offers the timing game instead of the doubled claim.
    static constexpr int TimingLevelInterval = 3;
    // The indicator swings this far either side of the centre, this many times a second.
    static constexpr float SwingReach = 200;
    static constexpr float SwingsPerSecond = 0.8f;
    // On this level the claim tops the player up to the coins of the first purchases.
    static constexpr int TopUpLevel = 6;
    static constexpr int TopUpMoney = 750;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("coinCounter", coinCounter);
        v("claimBtn", claimBtn);
        v("claimRvBtn", claimRvBtn);
        v("claimTimingRvBtn", claimTimingRvBtn);
        v("timingIndicator", timingIndicator);
        v("claimX2Sfx", claimX2Sfx);
        v("claimTimingSfx", claimTimingSfx);
    }

    void Show() override;
    // The coins of an opened box, counted from its world position, then the claim.
    void CountLevelCoins(const Engine::Vector3& position, int amount);
    void AddCoins(const Engine::Vector3& position, int amount, CoinCounter::Coinsplosion burst);
    void ShowClaimBtns(bool forceTiming);
    void OnClaimClicked();
    void OnClaimRvClicked();
    void OnClaimTimingRvClicked();
    int TotalAmount() const { return totalAmount; }
    Base::ZarelButton* ClaimBtn() const { return claimBtn.Get(); }
    Base::ZarelButton* ClaimRvBtn() const { return claimRvBtn.Get(); }
    Base::ZarelButton* ClaimTimingRvBtn() const { return claimTimingRvBtn.Get(); }
    CoinCounter* Counter() const { return coinCounter.Get(); }

    // What a claim of `amount` pays on `level` to a player holding `money`.
    static int ClaimAmount(int level, int money, int amount);
    // The timing game's multiplier for the indicator stopped at local x.
    static int TimingMultiplier(float indicatorX);
    // Whether `level` offers the timing game rather than the doubled claim.
    static bool OffersTiming(int level, bool rewardedReady, bool forceTiming);
    // Whether the advert layer has a rewarded video to show now.
    static bool RewardedVideoReady();

protected:
    void Awake() override;
    void Update() override;

private:
    void Celebrate();
    Engine::Routine CountLevelCoinsCo(Engine::Vector3 position, int amount);
    Engine::Routine ShowClaimBtnsCo();
    Engine::Routine ClaimCo(int amount);
    void Claim(int amount);
    // The rewarded claim: the video first, then `multiplier` times the coins with `sfx`.
    void ClaimWithVideo(const char* placement, int multiplier, const Engine::Ref<AudioSfx>& sfx);
    // Pays a claim straight into the save (no overlay left to fly it).
    static void PayAtOnce(int level, int amount);
    static void SetShown(const Engine::Ref<Base::ZarelButton>& button, bool shown);

    Engine::Ref<CoinCounter> coinCounter;
    Engine::Ref<Base::ZarelButton> claimBtn;
    Engine::Ref<Base::ZarelButton> claimRvBtn;
    Engine::Ref<Base::ZarelButton> claimTimingRvBtn;
    Engine::Ref<Engine::UiRect> timingIndicator;
    Engine::Ref<AudioSfx> claimX2Sfx;
    Engine::Ref<AudioSfx> claimTimingSfx;
    int totalAmount = 0;
    int shownLevel = 1;
    bool claimed = false;
    bool watching = false;
    bool swinging = false;
    float swingClock = 0;
};

} // namespace Zarel
