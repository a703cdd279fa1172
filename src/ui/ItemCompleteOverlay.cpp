/*
 * Presents a completed item and passes one answer, collect or sell, to the current LevelLink. Show
 * has to come first, as it hides what the last item left and clears the answer; SetItemInstance
 * then fills in the sticker and ribbon, and ShowAction reads the item it stored to choose what to
 * offer.
 */
#include "ui/ItemCompleteOverlay.h"

#include "catalogue/ItemDB.h"
#include "data/EconomyManager.h"
#include "data/ItemGroupDefinition.h"
#include "data/ItemRarity.h"
#include "data/ZarelConfig.h"
#include "flow/LevelLink.h"
#include "framework/UiManager.h"
#include "items/Item.h"
#include "platform/graphics/Material.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "save/SaveGameManager.h"
#include "ui/IngamePanel.h"
#include "ui/ItemCompleteSellHat.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(ItemCompleteOverlay)

namespace {
void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

IngamePanel* CurrentIngamePanel() {
    IngamePanel* panel = nullptr;
    if (Base::UiManager::HasInstance()) Base::UiManager::Instance()->TryGetCurrentPanel(panel);
    return panel;
}
} // namespace

void ItemCompleteOverlay::Awake() {
    if (!sellHat || !collectHat || !collectBtn)
        Engine::Log::Error("ItemCompleteOverlay: the sell hat or the collect button is not set");
    if (collectBtn)
        collectBtn->AddListener(Engine::Action::Bind(this, &ItemCompleteOverlay::OnCollectClicked));
}

Base::ZarelButton* ItemCompleteOverlay::SellBtn() const {
    return sellHat ? sellHat->SellBtn() : nullptr;
}

// A special item has neither sticker nor ribbon: both stay hidden from the last item.
void ItemCompleteOverlay::Show() {
    BasePanel::Show();
    // Without this the answer to the last item would block the one for this item.
    answered = false;
    SetActive(sellHat ? sellHat->gameObject() : nullptr, false);
    SetActive(collectHat.Get(), false);
    SetActive(sticker ? sticker->gameObject() : nullptr, false);
    SetActive(rarityTag.Get(), false);
    if (IngamePanel* panel = CurrentIngamePanel()) panel->HideProgress();
}

void ItemCompleteOverlay::SetItemInstance(Item* item) {
    itemInstance = item;
    ItemDB* db = ItemDB::Game();
    Item* fab = nullptr;
    // The item is stored before this return, so it can still be collected or sold when the
    // catalogue has no entry or room group for it. It just gets no sticker or ribbon.
    if (!item || !db || !db->TryGetItemFab(item->Id(), fab) || !fab->RoomGroup()) return;
    const Engine::Material* material = fab->RoomGroup()->GetStickerMaterial();
    if (sticker && material) {
        sticker->SetColor(material->Color());
        sticker->gameObject()->SetActive(true);
    }
    if (fab->Rarity()) PlayRarity(*fab->Rarity());
}

// The ribbon names the rarity in its colour and pops in.
void ItemCompleteOverlay::PlayRarity(const ItemRarity& rarity) {
    if (!rarityTag) return;
    rarityTag->SetActive(true);
    if (rarityText) rarityText->SetText(rarity.Title());
    if (auto* badge = rarityTag->GetComponent<Engine::UiImage>()) badge->SetColor(rarity.TagBg());
    Engine::Transform* t = rarityTag->transform();
    // Set at once, so that each pop starts small even if the tag was left at full size. OutBack
    // runs a little past 1 before it settles, and the link ties the tween to the tag's life.
    t->SetLocalScale(Engine::Vector3(0.2f));
    Engine::Tweens::Scale(t, 1.0f, RarityPopSeconds)
        .SetEase(Engine::Ease::OutBack)
        .SetLink(rarityTag->Life());
}

void ItemCompleteOverlay::ShowAction() {
    ItemDB* db = ItemDB::Game();
    const ZarelConfig* config = ZarelConfig::Game();
    if (!config) Engine::Log::Error("ItemCompleteOverlay: no configuration; the item is offered");
    // Selling is also the fallback when there is no item or no catalogue to ask. The null tests
    // come first, as the call uses both.
    const bool sell = !itemInstance || !db ||
                      db->CompleteItemAction(itemInstance->Id(), *SaveGameManager::Instance()) ==
                          ItemDB::ItemAction::Sell;
    // Selling wins over collecting by itself. When this is true neither hat shows, and
    // AutoCollectCo gives the answer.
    const bool autoCollect = !sell && config && config->autoCollectItem;
    SetActive(sellHat ? sellHat->gameObject() : nullptr, sell);
    SetActive(collectHat.Get(), !sell && !autoCollect);
    if (sell) {
        if (sellHat)
            sellHat->ShowSellBtns(EconomyManager::ItemDuplicateSellValue(
                                      itemInstance ? itemInstance->Id() : ItemId()),
                                  false);
        return;
    }
    if (autoCollect) StartRoutine(AutoCollectCo());
}

Engine::Routine ItemCompleteOverlay::AutoCollectCo() {
    co_await Engine::WaitSeconds(AutoCollectSeconds);
    // Takes the same path as a tap, so it does nothing if an answer came during the wait.
    OnCollectClicked();
}

// One answer per presentation: a second tap would hand the item on twice.
void ItemCompleteOverlay::OnCollectClicked() {
    if (answered) return;
    answered = true;
    SetActive(collectHat.Get(), false);
    if (LevelLink* link = LevelLink::Current()) link->CollectItem(itemInstance.Get());
}

// Shares the answered flag with OnCollectClicked, so that one presentation cannot both sell and
// collect the item.
void ItemCompleteOverlay::OnSellItem() {
    if (answered) return;
    answered = true;
    if (LevelLink* link = LevelLink::Current()) link->SellItem(itemInstance.Get());
}

} // namespace Zarel
