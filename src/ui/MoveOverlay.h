#pragma once

#include "framework/BasePanel.h"
#include "framework/Values.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "ui/ZarelButton.h"

namespace Engine {
class UiRect;
class UiText;
} // namespace Engine

namespace Zarel {

class EconomyManager;
class MoveCounter;

// The moves left on an opened box, paid out as coins: once the part is freed, a claim
// turns every spare move into a box's coins flying to the coin counter, one by one.
// It reads the moves through the value listener on its own object.
class MoveOverlay : public Base::BasePanel {
    ENGINE_TYPE(MoveOverlay)
public:
    static constexpr float ClaimStartSeconds = 0.6f;
    static constexpr float PerMoveSeconds = 0.3f;
    static constexpr float CloseSeconds = 0.8f;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("claimBtn", claimBtn);
        v("counter", counter);
        v("coinsplosionCenter", coinsplosionCenter);
        v("coinsPerMoveLeft", coinsPerMoveLeft);
        v("economyManager", economyManager);
    }

    void Show() override;
    void Hide() override;
    // The counter shows while the remote switch for moves is on.
    void SetMoveCounterActive(bool active);
    // With moves to spare the claim is offered; without, the overlay goes.
    void OnItemFreed();
    void SetClaimButtonActive(bool active);

    Base::ZarelButton* ClaimBtn() const { return claimBtn.Get(); }
    MoveCounter* Counter() const { return counter.Get(); }

protected:
    void Awake() override;

private:
    void OnClaimClicked();
    Engine::Routine ClaimCo();
    int CoinsPerMove() const;
    int MovesLeft() const;

    Engine::Ref<Base::ZarelButton> claimBtn;
    Engine::Ref<MoveCounter> counter;
    Engine::Ref<Engine::UiRect> coinsplosionCenter;
    Engine::Ref<Engine::UiText> coinsPerMoveLeft;
    Engine::Ref<EconomyManager> economyManager;
    Engine::Ref<Base::IntValueListener> movesLeft;
};

} // namespace Zarel
