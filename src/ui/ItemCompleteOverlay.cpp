#include "ui/ItemCompleteOverlay.h"

#include "catalogue/ItemDB.h"
#include "data/EconomyManager.h"
#include "flow/LevelLink.h"
#include "framework/UiManager.h"
#include "items/Item.h"
#include "platform/reflect/Reflect.h"
#include "save/SaveGameManager.h"
#include "ui/IngamePanel.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(ItemCompleteOverlay)

namespace {
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

void ItemCompleteOverlay::Awake() {
    if (collectBtn)
        collectBtn->AddListener(Engine::Action::Bind(this, &ItemCompleteOverlay::OnCollectClicked));
    if (sellBtn) sellBtn->AddListener(Engine::Action::Bind(this, &ItemCompleteOverlay::OnSellItem));
}

void ItemCompleteOverlay::Show() {
    BasePanel::Show();
    SetActive(sellHat, false);
    SetActive(collectHat, false);
    IngamePanel* panel = nullptr;
    if (Base::UiManager::Instance()->TryGetCurrentPanel(panel)) panel->HideProgress();
}

void ItemCompleteOverlay::SetItemInstance(Item* item) {
    itemInstance = item;
}

void ItemCompleteOverlay::ShowAction() {
    ItemDB* db = ItemDB::Game();
    const bool sell = !itemInstance || !db ||
                      db->CompleteItemAction(itemInstance->Id(), *SaveGameManager::Instance()) ==
                          ItemDB::ItemAction::Sell;
    SetActive(sellHat, sell);
    SetActive(collectHat, !sell);
}

void ItemCompleteOverlay::OnCollectClicked() {
    SetActive(collectHat, false);
    if (LevelLink* link = LevelLink::Current()) link->CollectItem(itemInstance.Get());
}

// The duplicate's coins fly from the item to the in-game panel's counter, or are paid
// at once without that panel.
void ItemCompleteOverlay::OnSellItem() {
    SetActive(sellHat, false);
    if (itemInstance) {
        const int value = EconomyManager::ItemDuplicateSellValue(itemInstance->Id());
        IngamePanel* panel = nullptr;
        if (Base::UiManager::Instance()->TryGetCurrentPanel(panel))
            panel->RewardCoinsOnCollection(itemInstance->transform()->Position(), value);
        else
            SaveGameManager::Instance()->AddMoney(value);
    }
    if (LevelLink* link = LevelLink::Current()) link->SellItem(itemInstance.Get());
}

} // namespace Zarel
