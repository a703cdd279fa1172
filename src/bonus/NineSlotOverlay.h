#pragma once

#include "framework/BasePanel.h"
#include "framework/Values.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"
#include "ui/ZarelButton.h"

namespace Zarel {

// The nine-slot machine's overlay. Its one button is the way back to the level: a tap
// hides the button and raises the `nineSlotExit` flag.
class NineSlotOverlay : public Base::BasePanel {
    ENGINE_TYPE(NineSlotOverlay)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("exitBtn", exitBtn);
        v("nineSlotExit", nineSlotExit);
    }

    void ShowExitButton();
    void OnContinueClicked();

    Base::ZarelButton* ExitBtn() const { return exitBtn.Get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Base::ZarelButton> exitBtn;
    Engine::Ref<Base::BoolValue> nineSlotExit;
};

} // namespace Zarel
