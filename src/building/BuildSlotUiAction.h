#pragma once

#include "platform/event/Event.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>

namespace Engine {
class UiButton;
}

namespace Zarel {

// One action button of a build slot's group (sell, discard, place the part, unlock).
// It calls exactly the callback it was last given; the button's own click handling
// (its tap sound) stays.
class BuildSlotUiAction : public Engine::Component {
    ENGINE_TYPE(BuildSlotUiAction)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    void SetListener(std::function<void()> callback);
    Engine::UiButton* Button() const { return button.Get(); }
    bool IsShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FindButton();
    void OnClicked();

    Engine::Ref<Engine::UiButton> button;
    std::function<void()> listener;
    bool subscribed = false;
};

} // namespace Zarel
