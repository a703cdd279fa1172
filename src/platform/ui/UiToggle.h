#pragma once

#include "platform/event/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiSelectable.h"

namespace Engine {

// An on/off switch: a click flips it; its check graphic shows while it is on.
class UiToggle : public UiSelectable {
    ENGINE_TYPE(UiToggle)
public:
    template <class V> void Reflect(V& v) {
        UiSelectable::Reflect(v);
        v("isOn", isOn);
        v("graphic", graphic);
    }

    bool IsOn() const { return isOn; }
    // Tells the listeners only when the state changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void Click() override;

    Event<bool> onValueChanged;

protected:
    void Awake() override { ShowState(); }

private:
    void ShowState();

    bool isOn = true;
    Ref<UiGraphic> graphic;
};

} // namespace Engine
