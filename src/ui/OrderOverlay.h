#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/OrderOverlayBase.h"
#include "ui/ZarelButton.h"

#include <vector>

namespace Zarel {

class OrderButton;

// The full order screen: below its title one button for each order on offer (made from
// the button template of the configured order setup on the first showing), hints for
// the first orders, and a close button that goes back to the loop's offer without
// ordering.
class OrderOverlay : public OrderOverlayBase {
    ENGINE_TYPE(OrderOverlay)
public:
    static constexpr int ButtonCount = 3;
    // Canvas units between the tops of two buttons.
    static constexpr float ButtonSpacing = 176;

    template <class V> void Reflect(V& v) {
        OrderOverlayBase::Reflect(v);
        v("shopTitle", shopTitle);
        v("orderTutorials", orderTutorials);
        v("orderButtonFab", orderButtonFab);
        v("orderButtonSimpleFab", orderButtonSimpleFab);
        v("coinsForRvBtn", coinsForRvBtn);
        v("closeBtn", closeBtn);
    }

    void Show() override;
    void OnCloseClicked();
    const std::vector<OrderButton*>& Buttons() const { return buttons; }
    Base::ZarelButton* CloseBtn() const { return closeBtn.Get(); }
    const std::vector<Engine::Ref<Engine::GameObject>>& OrderTutorials() const {
        return orderTutorials;
    }

protected:
    void Awake() override;

private:
    void CreateButtons();
    void ShowTutorials(bool simpleSetup);

    Engine::Ref<Engine::GameObject> shopTitle;
    std::vector<Engine::Ref<Engine::GameObject>> orderTutorials;
    Engine::Ref<OrderButton> orderButtonFab;
    Engine::Ref<OrderButton> orderButtonSimpleFab;
    Engine::Ref<Engine::GameObject> coinsForRvBtn;
    Engine::Ref<Base::ZarelButton> closeBtn;
    std::vector<OrderButton*> buttons;
};

} // namespace Zarel
