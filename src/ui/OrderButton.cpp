#include "ui/OrderButton.h"

#include "monetisation/ZarelAds.h"
#include "orders/OrderData.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/UiText.h"
#include "save/SaveGameManager.h"
#include "ui/OrderOverlayBase.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(OrderButton)

namespace {
constexpr int BoxesPerOrder = 3;

bool VideoReady() {
    ZarelAds* ads = ZarelAds::Game();
    return ads && ads->IsRewardedVideoReady();
}
} // namespace

void OrderButton::Awake() {
    if (priceButton) priceButton->AddListener(Engine::Action::Bind(this, &OrderButton::OnClicked));
    if (rvButton) rvButton->AddListener(Engine::Action::Bind(this, &OrderButton::OnClicked));
}

std::string OrderButton::RvPlacement() const {
    return data ? data->title + "_Pack" : std::string("_Pack");
}

void OrderButton::SetInteractable(bool value) {
    if (priceButton) priceButton->SetInteractable(value);
    if (rvButton) rvButton->SetInteractable(value);
}

void OrderButton::Init(OrderData* order) {
    data = order;
    if (!order) return;
    if (title) title->SetText(order->title);
    if (description) description->SetText(order->description);
    const int price = order->GetPrice();
    if (priceText) priceText->SetText(price == 0 ? "Free" : std::to_string(price));
    puzzles = order->GetPuzzles(BoxesPerOrder);
    payWithRv = order->paymentOption == OrderData::PaymentOption::RVOnly;
    if (priceButton) priceButton->gameObject()->SetActive(!payWithRv);
    if (rvButton) rvButton->gameObject()->SetActive(payWithRv);
    if (payWithRv && !rvButton)
        Engine::Log::Error("OrderButton: " + order->title +
                           " is paid by a video but has no video button");
    SetInteractable(payWithRv ? VideoReady() : SaveGameManager::Instance()->Money() >= price);
    if (payWithRv)
        if (ZarelAds* ads = ZarelAds::Game()) ads->SuggestRewardedVideo(RvPlacement());
}

void OrderButton::OnClicked() {
    SetInteractable(false);
    OrderData* order = data.Get();
    if (!order) return;
    if (!payWithRv && SaveGameManager::Instance()->Money() >= order->GetPrice()) {
        Buy(order->GetPrice());
        return;
    }
    if (!payWithRv || !VideoReady()) return;
    // A video that pays nothing gives the offer back, as every rewarded offer does.
    const Engine::LifeToken alive = Life();
    ZarelAds::Game()->ShowRewardVideo(
        RvPlacement(),
        [this, alive] {
            if (Engine::IsAlive(alive)) Buy(0);
        },
        [this, alive] {
            if (Engine::IsAlive(alive)) SetInteractable(VideoReady());
        });
}

void OrderButton::Buy(int coins) {
    OrderData* order = data.Get();
    auto* overlay = GetComponentInParent<OrderOverlayBase>();
    if (!order || !overlay) return;
    SaveGameManager::Instance()->SpendMoney(coins);
    overlay->OnOrderBought(order->containerFab.Get(), order, puzzles);
}

} // namespace Zarel
