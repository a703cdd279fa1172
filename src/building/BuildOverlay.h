#pragma once

#include "building/BuildSlotUi.h"
#include "framework/BasePanel.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <map>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Zarel {

class BuildSlotUiAction;
class ItemBuildSlot;

// The interface over the build area: one group per slot (its badge and actions),
// kept over its slot every frame, and the button that gives up a freed part no slot
// can take. The actions showing can be stashed while auto-build is chosen.
class BuildOverlay : public Base::BasePanel {
    ENGINE_TYPE(BuildOverlay)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("slotUiFab", slotUiFab);
        v("fullAreaHat", fullAreaHat);
        v("giveUpBtn", giveUpBtn);
    }

    // A group for every slot without one; slots already known keep theirs.
    void Init(const std::vector<Engine::Ref<ItemBuildSlot>>& slots,
              const BuildSlotUi::Handlers& handlers);
    void StashAndHideAllActions();
    void ShowStashedStateAllActions();
    void HideAllActionButtons();
    void HideActionButtons(const ItemBuildSlot& slot);
    void ShowActionPlacePart(const ItemBuildSlot& slot);
    void ShowActionSell(const ItemBuildSlot& slot);
    void ShowActionUnlock(const ItemBuildSlot& slot);
    void ShowGiveUp(std::function<void()> giveUp);

    BuildSlotUi* UiOf(const ItemBuildSlot& slot) const;
    BuildSlotUiAction* GiveUpButton() const { return giveUpBtn.Get(); }
    bool ShowsFullArea() const;
    int GroupCount() const { return static_cast<int>(slotUis.size()); }

private:
    void FollowSlots();

    Engine::Ref<BuildSlotUi> slotUiFab;
    void SetFullAreaShown(bool shown);

    // The message of a full area and its give-up button.
    Engine::Ref<Engine::GameObject> fullAreaHat;
    Engine::Ref<BuildSlotUiAction> giveUpBtn;
    std::map<const ItemBuildSlot*, Engine::Ref<BuildSlotUi>> slotUis;
    bool giveUpStashed = false;
};

} // namespace Zarel
