/*
 * One decoration style in the shop: it shows whether the style is selected, locked or affordable
 * and turns taps into events. The owner gives it an index through Init, then a room and record
 * through SetRoom; Set alone refreshes the state. Payment happens here, by coins or a rewarded
 * video, but opening and using the style is left to the listeners of onBought and onUse.
 */
#include "ui/RoomDecorationShopOption.h"

#include "data/EconomyManager.h"
#include "data/ItemGroupDefinition.h"
#include "framework/UiManager.h"
#include "monetisation/ZarelAds.h"
#include "platform/graphics/Material.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "save/SaveGameManager.h"
#include "ui/IngamePanel.h"

#include <algorithm>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(RoomDecorationShopOption)

namespace {
bool RvReady() {
    ZarelAds* ads = ZarelAds::Game();
    return ads && ads->IsRewardedVideoReady();
}
bool Shows(const Base::ZarelButton* button) {
    return button && button->gameObject()->ActiveSelf();
}
} // namespace

// Takes no index, so every option costs the same.
int RoomDecorationShopOption::Price() {
    return EconomyManager::RoomWallPaperPrice();
}

void RoomDecorationShopOption::Awake() {
    if (useButton) useButton->AddListener([this] { OnUseClicked(); });
    if (coinsUnlockButton) coinsUnlockButton->AddListener([this] { OnCoinsUnlockClicked(); });
    if (rvUnlockButton) rvUnlockButton->AddListener([this] { OnRvUnlockClicked(); });
    // The button that is active at the start decides how this style is sold, with coins first if
    // both are. It is remembered here because Set later hides it for open styles, after which its
    // active state no longer tells.
    if (Shows(coinsUnlockButton.Get()))
        currentBuyButton = coinsUnlockButton;
    else if (Shows(rvUnlockButton.Get()))
        currentBuyButton = rvUnlockButton;
    if (coinsPriceText) coinsPriceText->SetText(std::to_string(Price()));
}

void RoomDecorationShopOption::SetRoom(const ItemGroupDefinition* group,
                                       const RoomDecorationSaveData& record) {
    // Without a group or a sample material the previous sample colour stays.
    if (sample && group)
        if (const Engine::Material* material = group->GetDecorationSample(optionIndex))
            sample->SetColor(material->Color());
    // Has to come before the check below, which reads the active and interactable states that Set
    // has just updated. An open style has its buy button hidden, so no video is suggested for it.
    Set(record);
    if (rvUnlockButton && Shows(rvUnlockButton.Get()) && rvUnlockButton->interactable())
        if (ZarelAds* ads = ZarelAds::Game()) ads->SuggestRewardedVideo(RvPlacement);
}

void RoomDecorationShopOption::Set(const RoomDecorationSaveData& record) {
    const bool open =
        std::find(record.open.begin(), record.open.end(), optionIndex) != record.open.end();
    // Selected and locked are set independently, from the record's current index and its list of
    // open ones.
    if (selected) selected->SetActive(record.current == optionIndex);
    if (locked) locked->SetActive(!open);
    // Having exactly the price is enough, matching the check in OnCoinsUnlockClicked.
    if (coinsUnlockButton)
        coinsUnlockButton->SetInteractable(SaveGameManager::Instance()->Money() >= Price());
    if (rvUnlockButton) rvUnlockButton->SetInteractable(RvReady());
    if (useButton) useButton->SetInteractable(open);
    // Only the remembered buy button is switched; the other one keeps the active state it started
    // with.
    if (currentBuyButton) currentBuyButton->gameObject()->SetActive(!open);
}

bool RoomDecorationShopOption::ShowsSelected() const {
    return selected && selected->ActiveSelf();
}

bool RoomDecorationShopOption::ShowsLocked() const {
    return locked && locked->ActiveSelf();
}

void RoomDecorationShopOption::OnUseClicked() {
    onUse.Invoke(this);
}

// The button is only interactable with enough coins; a tap without them buys nothing.
void RoomDecorationShopOption::OnCoinsUnlockClicked() {
    SaveGameManager& save = *SaveGameManager::Instance();
    if (save.Money() < Price()) {
        Engine::Log::Error(
            "RoomDecorationShopOption: a style was asked for without the coins to pay");
        return;
    }
    // The coins go before onBought, because the shop answers that event by calling Set on its
    // options, and their coin buttons must be judged by the reduced balance.
    save.SpendMoney(Price());
    // The coin display is refreshed only when the current panel is the in-game one.
    if (IngamePanel* panel = Base::UiManager::Instance()->GetCurrentPanelAs<IngamePanel>())
        panel->SetCoinsFromSave();
    onBought.Invoke(this);
}

void RoomDecorationShopOption::OnRvUnlockClicked() {
    ZarelAds* ads = ZarelAds::Game();
    // Readiness can change after Set enabled the button, so it is asked again at the tap.
    if (!ads || !ads->IsRewardedVideoReady()) {
        RvFailed();
        return;
    }
    // The callbacks hold a copy of this reference and test it first, as they may run when the
    // option is already gone. The reward alone raises onBought; a failure only refreshes the
    // button.
    Engine::Ref<RoomDecorationShopOption> self = this;
    ads->ShowRewardVideo(
        RvPlacement,
        [self] {
            if (self) self->onBought.Invoke(self.Get());
        },
        [self] {
            if (self) self->RvFailed();
        });
}

void RoomDecorationShopOption::RvFailed() {
    // Readiness is read afresh, so the button stays usable if another video is ready and is
    // disabled if not.
    if (rvUnlockButton) rvUnlockButton->SetInteractable(RvReady());
}

} // namespace Zarel
