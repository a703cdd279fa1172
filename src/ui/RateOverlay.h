#pragma once

#include "framework/BasePanel.h"
#include "ui/ZarelButton.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

namespace Zarel {

// Asks the player for a store review; either answer is remembered, so it asks once.
// Both buttons close the prompt; the game opens no store page, so "Rate now" differs
// from "Later" only in its haptic.
class RateOverlay : public Base::BasePanel {
    ENGINE_TYPE(RateOverlay)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("laterBtn", laterBtn);
        v("rateNowBtn", rateNowBtn);
    }

    void OnLaterClicked();
    void OnRateNowClicked();

    Base::ZarelButton* LaterBtn() const { return laterBtn.Get(); }
    Base::ZarelButton* RateNowBtn() const { return rateNowBtn.Get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Base::ZarelButton> laterBtn;
    Engine::Ref<Base::ZarelButton> rateNowBtn;
};

} // namespace Zarel
