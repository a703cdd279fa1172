/*
 * Keeps the widget references and the index of one shop option and declares how it talks to its
 * owner. The owner numbers the option with Init and fills it with SetRoom or Set. Clicks are
 * reported through two events that carry the option itself, so one handler can serve several
 * options and tell them apart by Index().
 */
#pragma once

#include "platform/event/Event.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/ZarelButton.h"

namespace Engine {
class UiImage;
class UiText;
} // namespace Engine

namespace Zarel {

class ItemGroupDefinition;
struct RoomDecorationSaveData;

// One of the three decoration styles of the shop: its sample, whether it is in use or
// still to buy, and the buttons that use it or buy it with coins or a rewarded video.
class RoomDecorationShopOption : public Engine::Component {
    ENGINE_TYPE(RoomDecorationShopOption)
public:
    // The index and the current buy button are left out here, so they are run-time state and not
    // authored fields.
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("useButton", useButton);
        v("coinsUnlockButton", coinsUnlockButton);
        v("coinsPriceText", coinsPriceText);
        v("rvUnlockButton", rvUnlockButton);
        v("sample", sample);
        v("selected", selected);
        v("locked", locked);
    }

    static constexpr const char* RvPlacement = "RoomWalls";

    // Until this runs Index() returns 0, the same value as an option numbered 0, so number the
    // options before relying on their events.
    void Init(int index) { optionIndex = index; }
    int Index() const { return optionIndex; }
    void SetRoom(const ItemGroupDefinition* group, const RoomDecorationSaveData& record);
    void Set(const RoomDecorationSaveData& record);
    static int Price();

    void OnUseClicked();
    void OnCoinsUnlockClicked();
    void OnRvUnlockClicked();

    // These getters hand out the raw pointer of a reference, which is null while the reference is
    // unset.
    Base::ZarelButton* UseButton() const { return useButton.Get(); }
    Base::ZarelButton* CoinsUnlockButton() const { return coinsUnlockButton.Get(); }
    Base::ZarelButton* RvUnlockButton() const { return rvUnlockButton.Get(); }
    Base::ZarelButton* CurrentBuyButton() const { return currentBuyButton.Get(); }
    bool ShowsSelected() const;
    bool ShowsLocked() const;

    Engine::Event<RoomDecorationShopOption*> onUse;
    Engine::Event<RoomDecorationShopOption*> onBought;

protected:
    void Awake() override;

private:
    void RvFailed();

    Engine::Ref<Base::ZarelButton> useButton;
    Engine::Ref<Base::ZarelButton> coinsUnlockButton;
    Engine::Ref<Engine::UiText> coinsPriceText;
    Engine::Ref<Base::ZarelButton> rvUnlockButton;
    Engine::Ref<Engine::UiImage> sample;
    Engine::Ref<Engine::GameObject> selected;
    Engine::Ref<Engine::GameObject> locked;
    int optionIndex = 0;
    // Empty until code assigns it, since Reflect does not bind it.
    Engine::Ref<Base::ZarelButton> currentBuyButton;
};

} // namespace Zarel
