#pragma once

#include "framework/BasePanel.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/ZarelButton.h"

namespace Zarel {

class Item;

// Presents a completed item and offers what can be done with it: keep it for the
// house, or sell a duplicate for coins.
class ItemCompleteOverlay : public Base::BasePanel {
    ENGINE_TYPE(ItemCompleteOverlay)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("sellHat", sellHat);
        v("collectHat", collectHat);
        v("sellBtn", sellBtn);
        v("collectBtn", collectBtn);
    }

    void Show() override;
    void SetItemInstance(Item* item);
    // Collect when the house still lacks the item, sell otherwise.
    void ShowAction();
    void OnCollectClicked();
    void OnSellItem();

    Item* ItemInstance() const { return itemInstance.Get(); }
    Base::ZarelButton* SellBtn() const { return sellBtn.Get(); }
    Base::ZarelButton* CollectBtn() const { return collectBtn.Get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> sellHat;
    Engine::Ref<Engine::GameObject> collectHat;
    Engine::Ref<Base::ZarelButton> sellBtn;
    Engine::Ref<Base::ZarelButton> collectBtn;
    Engine::Ref<Item> itemInstance;
};

} // namespace Zarel
