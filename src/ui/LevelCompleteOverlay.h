#pragma once

#include "framework/BasePanel.h"
#include "ui/ZarelButton.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "ui/CoinCounter.h"

namespace Zarel {

// After each opened box: collects the box's coins into a total, then offers the claim
// that pays them into the save game and closes the overlay. The level waits while it
// is open.
class LevelCompleteOverlay : public Base::BasePanel {
    ENGINE_TYPE(LevelCompleteOverlay)
public:
    static constexpr const char* RvDoubleId = "LvlCompleteX2";
    static constexpr const char* RvTimingId = "LvlCompleteTapTime";
    static constexpr float CountSeconds = 0.8f;
    static constexpr float ClaimButtonDelay = 0.6f;
    static constexpr float ClaimSeconds = 0.8f;
    // On this level the claim tops the player up to the coins of the first purchases.
    static constexpr int TopUpLevel = 6;
    static constexpr int TopUpMoney = 750;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("claimBtn", claimBtn);
    }

    void Show() override;
    // The coins of an opened box, counted from its world position, then the claim.
    void CountLevelCoins(const Engine::Vector3& position, int amount);
    void AddCoins(const Engine::Vector3& position, int amount, CoinCounter::Coinsplosion burst);
    void ShowClaimBtns(bool forceTiming);
    void OnClaimClicked();
    int TotalAmount() const { return totalAmount; }
    Base::ZarelButton* ClaimBtn() const { return claimBtn.Get(); }

    // What a claim of `amount` pays on `level` to a player holding `money`.
    static int ClaimAmount(int level, int money, int amount);

protected:
    void Awake() override;

private:
    Engine::Routine CountLevelCoinsCo(Engine::Vector3 position, int amount);
    Engine::Routine ShowClaimBtnsCo();
    Engine::Routine ClaimCo(int amount);
    void SetClaimButtonShown(bool shown);

    Engine::Ref<Base::ZarelButton> claimBtn;
    int totalAmount = 0;
};

} // namespace Zarel
