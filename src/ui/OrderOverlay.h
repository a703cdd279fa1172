#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"
#include "ui/OrderOverlayBase.h"
#include "ui/ZarelButton.h"

#include <vector>

namespace Zarel {

class OrderButton;

// The full order screen: one button for each order on offer, and a close button that
// goes back to the loop's offer without ordering.
class OrderOverlay : public OrderOverlayBase {
    ENGINE_TYPE(OrderOverlay)
public:
    template <class V> void Reflect(V& v) {
        OrderOverlayBase::Reflect(v);
        v("closeBtn", closeBtn);
    }

    void Show() override;
    void OnCloseClicked();
    const std::vector<OrderButton*>& Buttons() const { return buttons; }
    Base::ZarelButton* CloseBtn() const { return closeBtn.Get(); }

protected:
    void Awake() override;

private:
    std::vector<OrderButton*> buttons;
    Engine::Ref<Base::ZarelButton> closeBtn;
};

} // namespace Zarel
