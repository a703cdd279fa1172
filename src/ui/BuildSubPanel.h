#pragma once

#include "framework/BasePanel.h"
#include "platform/camera/Ray.h"
#include "platform/graphics/Bounds.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"
#include "ui/BuildSubChallenge.h"
#include "ui/BuildSubHouse.h"
#include "ui/NoAdsPurchaseButton.h"
#include "ui/ZarelButton.h"

#include <array>
#include <vector>

namespace Zarel {

class BuildSubAutoBuild;

// The bottom of the in-game panel between boxes: the flow buttons that move the loop
// on (open the next box, order boxes, play the nine-slot machine), the house button, the
// challenge button and the no-ads button. At most one flow button shows at a time, and
// it calls exactly the action it was last given.
class BuildSubPanel : public Base::SubPanelBase {
    ENGINE_TYPE(BuildSubPanel)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("openBtn", openBtn);
        v("openOverBoxBtn", openOverBoxBtn);
        v("orderBtn", orderBtn);
        v("nineSlotBtn", nineSlotBtn);
        v("house", house);
        v("challenge", challenge);
        v("noAdsPurchaseButton", noAdsPurchaseButton);
        v("autoBuild", autoBuild);
    }

    void Show() override;
    void Hide() override;
    // The open button, and an invisible one over the next box, so that tapping the box
    // itself opens it.
    void ShowOpen(Engine::Action action, const Engine::Bounds& nextBoxBounds);
    void ShowOrder(Engine::Action action);
    void ShowNineSlot(Engine::Action action);
    // No flow button; the house button shows, but takes no tap.
    void ShowHouseBtn();
    void UpdateHouse();
    // The challenge button shows while challenges are on and one is open at the level.
    void ShowChallenge(bool interactable);
    void HideChallenge();
    // The ray of the main camera through the house button, for what flies to it.
    Engine::Ray GetHouseButtonWorldRay() const;
    // Exactly this flow button shows (none: all are hidden).
    void SetActiveButton(Base::ZarelButton* button);
    // The auto-build button shows while the configuration switches it on and the player
    // has had a wrench (or `force`), and takes taps when `interactable`.
    void ShowAutoBuild(bool interactable, bool force);
    void HideAutoBuild();
    void UpdateAutoBuild();
    // The main camera's ray through the auto-build button, as the player sees it.
    Engine::Ray GetAutoBuildButtonWorldRay() const;
    // While the build area builds by itself its buttons step aside: the shown ones are
    // remembered and hidden, and come back when it closes.
    void OnAutoBuildOn();
    void OnAutoBuildClosed() { PopState(); }
    void StashState();
    void PopState();

    Base::ZarelButton* OpenBtn() const { return openBtn.Get(); }
    Base::ZarelButton* OpenOverBoxBtn() const { return openOverBoxBtn.Get(); }
    Base::ZarelButton* OrderBtn() const { return orderBtn.Get(); }
    Base::ZarelButton* NineSlotBtn() const { return nineSlotBtn.Get(); }
    BuildSubHouse* House() const { return house.Get(); }
    BuildSubChallenge* Challenge() const { return challenge.Get(); }
    NoAdsPurchaseButton* NoAdsButton() const { return noAdsPurchaseButton.Get(); }
    BuildSubAutoBuild* AutoBuild() const { return autoBuild.Get(); }

protected:
    void Awake() override;

private:
    void PlaceOverBox(const Engine::Bounds& bounds);
    // What Open and Order bring along: the house (with items in it), the challenge and
    // the no-ads button.
    void ShowExtras();
    void SetNoAdsShown(bool shown);

    Engine::Ref<Base::ZarelButton> openBtn;
    Engine::Ref<Base::ZarelButton> openOverBoxBtn;
    Engine::Ref<Base::ZarelButton> orderBtn;
    Engine::Ref<Base::ZarelButton> nineSlotBtn;
    Engine::Ref<BuildSubHouse> house;
    Engine::Ref<BuildSubChallenge> challenge;
    Engine::Ref<NoAdsPurchaseButton> noAdsPurchaseButton;
    Engine::Ref<BuildSubAutoBuild> autoBuild;
    std::array<Engine::Ref<Base::ZarelButton>, 3> flowButtons;
    std::vector<Engine::Ref<Engine::GameObject>> stashedState;
};

} // namespace Zarel
