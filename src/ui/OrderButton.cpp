/*
 * Presents one order and takes payment for it in coins or by rewarded video. Init fills the
 * display from the order, computes its puzzles and picks which of the two buttons shows. Both
 * buttons lead to OnClicked, and each successful payment ends in Buy, which hands the order and
 * the stored puzzles to the parent overlay. OnMoneyChanged keeps the price button in step with the
 * balance.
 */
#include "ui/OrderButton.h"

#include "catalogue/ItemDB.h"
#include "data/EconomyManager.h"
#include "data/ItemGroupDefinition.h"
#include "data/ItemRarity.h"
#include "framework/UiManager.h"
#include "monetisation/ZarelAds.h"
#include "orders/OrderData.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/UiText.h"
#include "save/SaveGameManager.h"
#include "ui/IngamePanel.h"
#include "ui/OrderButtonRarityTag.h"
#include "ui/OrderButtonStars.h"
#include "ui/OrderContainerIcon.h"
#include "ui/OrderOverlayBase.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(OrderButton)
ENGINE_METHOD(OrderButton, OnMoneyChanged)

namespace {
bool VideoReady() {
    ZarelAds* ads = ZarelAds::Game();
    return ads && ads->IsRewardedVideoReady();
}
} // namespace

// Room orders are rated by price: above the Normal pack price gives 4.5, otherwise 3.5. Other
// orders are matched by address against the catalogue's own rarity objects, so an unmatched rarity
// falls to 2.
float OrderButton::StarRating(const OrderData& order) {
    if (order.roomGroup) {
        const int normal = EconomyManager::RoomPackPrice(ItemGroupDefinition::PriceTier::Normal);
        return order.GetPrice() > normal ? 4.5f : 3.5f;
    }
    const ItemRarity* rarity = order.rarity.Get();
    const ItemDB* db = ItemDB::Game();
    if (!db || !rarity) return 2.0f;
    // A draw of 0.5 gives 2 stars and one of 0.2 gives 2.5, so two calls for the same order can
    // differ. Init calls this once per setup.
    if (rarity == db->Common()) return Engine::Random::Value() > 0.3f ? 2.0f : 2.5f;
    if (rarity == db->Rare()) return 4.0f;
    if (rarity == db->Epic()) return 5.0f;
    return 2.0f;
}

void OrderButton::Awake() {
    if (priceButton) priceButton->AddListener(Engine::Action::Bind(this, &OrderButton::OnClicked));
    if (rvButton) rvButton->AddListener(Engine::Action::Bind(this, &OrderButton::OnClicked));
}

// Suggesting and showing the video both take the name from here, so they agree; the title
// "Kitchen" gives "Kitchen_Pack".
std::string OrderButton::RvPlacement() const {
    return data ? data->title + "_Pack" : std::string("_Pack");
}

void OrderButton::SetInteractable(bool value) {
    if (priceButton) priceButton->SetInteractable(value);
    if (rvButton) rvButton->SetInteractable(value);
}

// A room order brings its room's common and rare items; any other order its rarity.
void OrderButton::SetRarityTags(const OrderData& order) {
    const bool room = static_cast<bool>(order.roomGroup);
    const ItemDB* db = ItemDB::Game();
    const ItemRarity* common = db ? db->Common() : nullptr;
    const ItemRarity* rare = db ? db->Rare() : nullptr;
    if (rarityTagPrimary) {
        // Activated before Set, because Set hides the tag again when the rarity is null. The other
        // order would leave an empty tag visible.
        rarityTagPrimary->gameObject()->SetActive(true);
        rarityTagPrimary->Set(room ? common : order.rarity.Get());
    }
    if (rarityTagSecondary) {
        rarityTagSecondary->gameObject()->SetActive(room);
        if (room) rarityTagSecondary->Set(rare);
    }
}

void OrderButton::SetPrice(int price) {
    // Price 0 shows the free label alone, and 250 shows "250" alone.
    if (priceButtonFree) priceButtonFree->gameObject()->SetActive(price == 0);
    if (priceButtonPrice) {
        priceButtonPrice->gameObject()->SetActive(price > 0);
        priceButtonPrice->SetText(std::to_string(price));
    }
}

void OrderButton::ShowContainer(const OrderData& order) {
    OrderContainerIcon* icon =
        displayHat ? displayHat->GetComponent<OrderContainerIcon>() : nullptr;
    if (icon) icon->Show(order.containerFab.Get(), order.roomGroup.Get());
}

// A null order clears data, which makes later clicks and money changes do nothing; what is already
// displayed stays as it was.
void OrderButton::Init(OrderData* order) {
    data = order;
    if (!order) return;
    if (title) title->SetText(order->title);
    if (description) description->SetText(order->description);
    SetRarityTags(*order);
    const int price = order->GetPrice();
    SetPrice(price);
    if (stars) stars->Set(StarRating(*order));
    payWithRv = order->paymentOption == OrderData::PaymentOption::RVOnly;
    if (content) content->SetActive(true);
    // Kept until Buy passes this same list on, so the puzzles are not computed again at purchase.
    puzzles = order->GetPuzzles(BoxesPerOrder);
    ShowContainer(*order);
    if (priceButton) priceButton->gameObject()->SetActive(!payWithRv);
    if (rvButton) rvButton->gameObject()->SetActive(payWithRv);
    if (payWithRv && !rvButton)
        Engine::Log::Error("OrderButton: " + order->title +
                           " is paid by a video but has no video button");
    // The coin case uses the save manager unchecked, so it must exist before Init. A price equal
    // to the balance is affordable.
    SetInteractable(payWithRv ? VideoReady() : SaveGameManager::Instance()->Money() >= price);
    if (payWithRv)
        if (ZarelAds* ads = ZarelAds::Game()) ads->SuggestRewardedVideo(RvPlacement());
}

void OrderButton::OnClicked() {
    // Disabled first, so a second tap cannot pay twice while the purchase or video is running.
    SetInteractable(false);
    OrderData* order = data.Get();
    if (!order) return;
    if (!payWithRv && SaveGameManager::Instance()->Money() >= order->GetPrice()) {
        Buy(order->GetPrice());
        return;
    }
    if (!VideoReady()) {
        // A video order without a ready video stays disabled.
        SetInteractable(payWithRv ? false
                                  : SaveGameManager::Instance()->Money() >= order->GetPrice());
        return;
    }
    // A video that pays nothing gives the offer back, as every rewarded offer does.
    const Engine::LifeToken alive = Life();
    // VideoReady has just returned true, which proves the ads object exists. The callbacks may run
    // after this button is gone, so each checks the life token before touching it. Buy(0) takes
    // the order without charging coins.
    ZarelAds::Game()->ShowRewardVideo(
        RvPlacement(),
        [this, alive] {
            if (Engine::IsAlive(alive)) Buy(0);
        },
        [this, alive] {
            if (Engine::IsAlive(alive)) SetInteractable(VideoReady());
        });
}

void OrderButton::OnMoneyChanged(int money) {
    // Video orders stop here because Init deactivated their price button, so a balance change
    // never touches the video button.
    if (!gameObject()->ActiveInHierarchy() || !priceButton ||
        !priceButton->gameObject()->ActiveInHierarchy() || !data)
        return;
    priceButton->SetInteractable(money >= data->GetPrice());
}

void OrderButton::Buy(int coins) {
    OrderData* order = data.Get();
    auto* overlay = GetComponentInParent<OrderOverlayBase>();
    // Checked before any coins are spent, so a button outside an order overlay charges nothing.
    if (!order || !overlay) return;
    SaveGameManager::Instance()->SpendMoney(coins);
    IngamePanel* panel = nullptr;
    // Comes after SpendMoney, so the panel picks up the balance left after paying.
    if (Base::UiManager::Instance()->TryGetCurrentPanel(panel)) panel->SetCoinsFromSave();
    overlay->OnOrderBought(order->containerFab.Get(), order, puzzles);
}

} // namespace Zarel
