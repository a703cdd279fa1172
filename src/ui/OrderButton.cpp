#include "ui/OrderButton.h"

#include "orders/OrderData.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/UiText.h"
#include "save/SaveGameManager.h"
#include "ui/OrderOverlayBase.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(OrderButton)

namespace {
constexpr int BoxesPerOrder = 3;
}

void OrderButton::Awake() {
    if (priceButton) priceButton->AddListener(Engine::Action::Bind(this, &OrderButton::OnClicked));
}

void OrderButton::Init(OrderData* order) {
    data = order;
    if (!order) return;
    if (title) title->SetText(order->title);
    if (description) description->SetText(order->description);
    const int price = order->GetPrice();
    if (priceText) priceText->SetText(price == 0 ? "Free" : std::to_string(price));
    puzzles = order->GetPuzzles(BoxesPerOrder);
    if (priceButton) priceButton->SetInteractable(SaveGameManager::Instance()->Money() >= price);
}

void OrderButton::OnClicked() {
    if (priceButton) priceButton->SetInteractable(false);
    OrderData* order = data.Get();
    auto* overlay = GetComponentInParent<OrderOverlayBase>();
    SaveGameManager* save = SaveGameManager::Instance();
    if (!order || !overlay || save->Money() < order->GetPrice()) return;
    save->SpendMoney(order->GetPrice());
    overlay->OnOrderBought(order->containerFab.Get(), order, puzzles);
}

} // namespace Zarel
