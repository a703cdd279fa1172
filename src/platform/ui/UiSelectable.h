#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiGraphic.h"

namespace Engine {

// The part every pressable element shares: the interactable flag, the pressed state
// while a finger holds it, and the tint these give its target graphic (by default
// the graphic on the same object).
class UiSelectable : public Component {
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("interactable", interactable);
        v("targetGraphic", targetGraphic);
        v("pressedTint", pressedTint);
        v("disabledTint", disabledTint);
    }

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Interactable and live on an active object: only then does a finger press it.
    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
    bool IsPressed() const { return pressed; }
    UiGraphic* TargetGraphic() const;
    // Multiplies the target graphic's colour.
    Vector4 Tint() const;

    // A finger went down on it, left it, or came up on it.
    void Press();
    void Release();
    // The finger came up over it: the element does its thing.
    virtual void Click() = 0;

protected:
    UiSelectable() = default;
    void OnDisable() override { pressed = false; }

private:
    bool interactable = true;
    Ref<UiGraphic> targetGraphic;
    Vector4 pressedTint{0.86f, 0.86f, 0.86f, 1.0f};
    Vector4 disabledTint{0.75f, 0.75f, 0.75f, 0.55f};
    bool pressed = false;
};

} // namespace Engine
