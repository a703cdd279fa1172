#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"
#include "ui/OrderOverlayBase.h"
#include "ui/ZarelButton.h"

#include <vector>

namespace Zarel {

class OrderButton;

// The pop-up order screen: the paid orders on offer (the epic one when only the free
// order is), and a close button that takes the free order.
class OrderOverlayPopUp : public OrderOverlayBase {
    ENGINE_TYPE(OrderOverlayPopUp)
public:
    template <class V> void Reflect(V& v) {
        OrderOverlayBase::Reflect(v);
        v("freeOrder", freeOrder);
        v("epicOrder", epicOrder);
        v("closeBtn", closeBtn);
    }

    void Show() override;
    void OnCloseClicked();
    // The orders the pop-up offers out of the manager's offer.
    std::vector<Zarel::OrderData*> Offer(std::vector<Zarel::OrderData*> orders) const;
    const std::vector<OrderButton*>& Buttons() const { return buttons; }
    Base::ZarelButton* CloseBtn() const { return closeBtn.Get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Zarel::OrderData> freeOrder;
    Engine::Ref<Zarel::OrderData> epicOrder;
    Engine::Ref<Base::ZarelButton> closeBtn;
    std::vector<OrderButton*> buttons;
};

} // namespace Zarel
