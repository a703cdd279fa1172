#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/ZarelButton.h"

namespace Engine {
class UiRect;
class UiText;
} // namespace Engine

namespace Zarel {

// The sell buttons of a completed duplicate: a rewarded offer first (the value doubled,
// or on every third level multiplied by stopping a swinging indicator), then the plain
// value. One sale per presentation: the coins fly from the plain button to the in-game
// panel's counter and the overlay sells the item.
class ItemCompleteSellHat : public Engine::Component {
    ENGINE_TYPE(ItemCompleteSellHat)
public:
    static constexpr const char* RvDoubleId = "SellItemX2";
    static constexpr const char* RvTimingId = "SellItemTapTime";
    // The plain claim comes after the offers.
    static constexpr float SellButtonDelay = 0.6f;
    // The coins are on their way before the item goes.
    static constexpr float AfterSaleSeconds = 0.6f;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("sellBtn", sellBtn);
        v("sellRvBtn", sellRvBtn);
        v("sellTimingRvBtn", sellTimingRvBtn);
        v("valueText", valueText);
        v("timingIndicator", timingIndicator);
    }

    void ShowSellBtns(int value, bool forceTiming);
    void OnClaimClicked();
    void OnClaimRvClicked();
    void OnClaimTimingRvClicked();

    int ItemValue() const { return itemValue; }
    bool IsSelling() const { return selling; }
    Base::ZarelButton* SellBtn() const { return sellBtn.Get(); }
    Base::ZarelButton* SellRvBtn() const { return sellRvBtn.Get(); }
    Base::ZarelButton* SellTimingRvBtn() const { return sellTimingRvBtn.Get(); }
    Engine::UiRect* TimingIndicator() const { return timingIndicator.Get(); }
    // Stops the swing with the indicator at local x, as a test or the bot sees it stop.
    void StopIndicatorAt(float x);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Routine ShowSellBtnsCo();
    void SellForRewardedVideo(const char* placement, int multiplier);
    void Sell(int value);
    Engine::Routine SellCo(int value);
    void HideOffers();

    Engine::Ref<Base::ZarelButton> sellBtn;
    Engine::Ref<Base::ZarelButton> sellRvBtn;
    Engine::Ref<Base::ZarelButton> sellTimingRvBtn;
    Engine::Ref<Engine::UiText> valueText;
    Engine::Ref<Engine::UiRect> timingIndicator;
    int itemValue = 0;
    bool selling = false;
    bool swinging = false;
    float swingClock = 0;
};

} // namespace Zarel
