#pragma once

#include "framework/BasePanel.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/routine/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/ZarelButton.h"

namespace Engine {
class UiImage;
class UiText;
} // namespace Engine

namespace Zarel {

class Item;
class ItemCompleteSellHat;
class ItemRarity;

// Presents a completed item and offers what the catalogue says can be done with it: an
// item new to the house is collected (by its button, or by itself when the
// configuration says so); a duplicate, an item of a closed room or a special item is
// sold through the sell hat. The level then moves the item into the house or destroys
// it. The room group's sticker and the rarity ribbon celebrate the item meanwhile.
class ItemCompleteOverlay : public Base::BasePanel {
    ENGINE_TYPE(ItemCompleteOverlay)
public:
    static constexpr float AutoCollectSeconds = 0.38f;
    static constexpr float RarityPopSeconds = 0.3f;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("sticker", sticker);
        v("rarityTag", rarityTag);
        v("rarityText", rarityText);
        v("sellHat", sellHat);
        v("collectHat", collectHat);
        v("collectBtn", collectBtn);
    }

    void Show() override;
    void SetItemInstance(Item* item);
    void ShowAction();
    Engine::Routine AutoCollectCo();
    void OnCollectClicked();
    void OnSellItem();

    Item* ItemInstance() const { return itemInstance.Get(); }
    ItemCompleteSellHat* SellHat() const { return sellHat.Get(); }
    Base::ZarelButton* CollectBtn() const { return collectBtn.Get(); }
    // The plain sell button of the hat.
    Base::ZarelButton* SellBtn() const;
    Engine::UiImage* Sticker() const { return sticker.Get(); }
    Engine::UiText* RarityText() const { return rarityText.Get(); }
    bool ShowsRarity() const { return rarityTag && rarityTag->ActiveSelf(); }

protected:
    void Awake() override;

private:
    void PlayRarity(const ItemRarity& rarity);

    Engine::Ref<Engine::UiImage> sticker;
    Engine::Ref<Engine::GameObject> rarityTag;
    Engine::Ref<Engine::UiText> rarityText;
    Engine::Ref<ItemCompleteSellHat> sellHat;
    Engine::Ref<Engine::GameObject> collectHat;
    Engine::Ref<Base::ZarelButton> collectBtn;
    Engine::Ref<Item> itemInstance;
    bool answered = false;
};

} // namespace Zarel
