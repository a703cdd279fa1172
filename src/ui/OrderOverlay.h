#pragma once

#include <vector>

#include "platform/reflect/TypeInfo.h"
#include "ui/OrderOverlayBase.h"

namespace Zarel {

class OrderButton;

// The full order screen: one button for each order on offer.
class OrderOverlay : public OrderOverlayBase {
    ENGINE_TYPE(OrderOverlay)
public:
    template <class V> void Reflect(V& v) { OrderOverlayBase::Reflect(v); }

    void Show() override;
    const std::vector<OrderButton*>& Buttons() const { return buttons; }

protected:
    void Awake() override;

private:
    std::vector<OrderButton*> buttons;
};

} // namespace Zarel
