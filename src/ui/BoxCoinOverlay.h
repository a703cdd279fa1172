/*
 * Declares the coin panel, which keeps no amount of its own: Init passes the number straight to
 * the text, and a tap ends in Hide.
 */
#pragma once

#include "framework/BasePanel.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"
#include "ui/ZarelButton.h"

namespace Engine {
class UiText;
}

namespace Zarel {

// Shows the coins a box holds; the collect button closes it.
class BoxCoinOverlay : public Base::BasePanel {
    ENGINE_TYPE(BoxCoinOverlay)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("collectBtn", collectBtn);
        v("amountTxt", amountTxt);
    }

    void Init(int amount);
    Base::ZarelButton* CollectBtn() const { return collectBtn.Get(); }

protected:
    void Awake() override;

private:
    // Only hides the panel; no coins are added to the save here.
    void OnCollectClicked() { Hide(); }

    Engine::Ref<Base::ZarelButton> collectBtn;
    Engine::Ref<Engine::UiText> amountTxt;
};

} // namespace Zarel
