#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <array>
#include <functional>

namespace Engine {
class GameObject;
class UiImage;
class UiText;
} // namespace Engine

namespace Zarel {

class BuildSlotUiAction;
class ItemBuildSlot;

// The interface of one build slot, kept over the slot as the main camera sees it:
// its progress badge and its action buttons, of which at most one shows.
class BuildSlotUi : public Engine::Component {
    ENGINE_TYPE(BuildSlotUi)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("actionSell", actionSell);
        v("actionDiscard", actionDiscard);
        v("actionPlacePart", actionPlacePart);
        v("actionUnlock", actionUnlock);
        v("unlockHat", unlockHat);
        v("progressBg", progressBg);
        v("progressText", progressText);
    }

    using SlotHandler = std::function<void(ItemBuildSlot&)>;
    // What each action does with the slot it serves.
    struct Handlers {
        SlotHandler sell;
        SlotHandler discard;
        SlotHandler placePart;
        SlotHandler unlock;
    };

    void Init(ItemBuildSlot& slot, const Handlers& handlers);
    ItemBuildSlot* Slot() const { return buildSlot.Get(); }

    // Sell when the configuration lets partial items be sold, else discard.
    void ShowSell();
    void ShowPlacePart();
    void ShowUnlock();
    void HideAllActions() { Show(nullptr); }
    // Remembers the action showing, then hides it; a second stash finds none.
    void StashAndHide();
    void ShowStashedState();
    // The action showing, or null.
    BuildSlotUiAction* ShownAction() const;
    BuildSlotUiAction* SellAction() const { return actionSell.Get(); }
    BuildSlotUiAction* DiscardAction() const { return actionDiscard.Get(); }
    BuildSlotUiAction* UnlockAction() const { return actionUnlock.Get(); }

    // Over the slot and showing its progress; runs every frame.
    void Follow();

protected:
    void LateUpdate() override { Follow(); }

private:
    void Show(BuildSlotUiAction* action);
    void ShowProgress();

    Engine::Ref<BuildSlotUiAction> actionSell;
    Engine::Ref<BuildSlotUiAction> actionDiscard;
    Engine::Ref<BuildSlotUiAction> actionPlacePart;
    Engine::Ref<BuildSlotUiAction> actionUnlock;
    Engine::Ref<Engine::GameObject> unlockHat;
    Engine::Ref<Engine::UiImage> progressBg;
    Engine::Ref<Engine::UiText> progressText;

    Engine::Ref<ItemBuildSlot> buildSlot;
    std::array<Engine::Ref<BuildSlotUiAction>, 4> actions;
    Engine::Ref<BuildSlotUiAction> stashedAction;
};

} // namespace Zarel
