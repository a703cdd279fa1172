#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/BuildSubHouseNewItems.h"
#include "ui/ZarelButton.h"

namespace Zarel {

// The house button between boxes, with a badge counting the items new in the house. A
// tap goes to the house; when new items arrive the button blinks.
class BuildSubHouse : public Engine::Component {
    ENGINE_TYPE(BuildSubHouse)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("goToHouse", goToHouse);
        v("newItems", newItems);
        v("houseBtnBlink", houseBtnBlink);
    }

    void Show(bool interactable);
    void Hide();
    void SetInteractable(bool interactable);
    // The badge shows the new items while they wait in the build area's hands (not when
    // items go to the house by themselves); with `blink` the button blinks.
    void UpdateNewItemCount(bool blink);
    void OnGoToHouseClicked();

    Base::ZarelButton* GoToHouseBtn() const { return goToHouse.Get(); }
    BuildSubHouseNewItems* NewItems() const { return newItems.Get(); }
    Engine::GameObject* HouseBtnBlink() const { return houseBtnBlink.Get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Base::ZarelButton> goToHouse;
    Engine::Ref<BuildSubHouseNewItems> newItems;
    Engine::Ref<Engine::GameObject> houseBtnBlink;
};

} // namespace Zarel
