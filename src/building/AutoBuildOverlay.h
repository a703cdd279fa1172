#pragma once

#include "framework/BasePanel.h"
#include "framework/Values.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

namespace Zarel {

class BuildSlotUiAction;

// The auto-build choice: while it shows, the player picks the build slot whose item a
// wrench completes. Showing, hiding and closing it are written to three shared flags
// that the build area and the in-game panel listen to.
class AutoBuildOverlay : public Base::BasePanel {
    ENGINE_TYPE(AutoBuildOverlay)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("autoBuildOn", autoBuildOn);
        v("autoBuildOff", autoBuildOff);
        v("autoBuildOClosed", autoBuildOClosed);
        v("closeBtn", closeBtn);
    }

    void Show() override;
    void Hide() override;
    // Leaves the choice without building.
    void OnCloseClicked();

    BuildSlotUiAction* CloseBtn() const { return closeBtn.Get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Base::BoolValue> autoBuildOn;
    Engine::Ref<Base::BoolValue> autoBuildOff;
    Engine::Ref<Base::BoolValue> autoBuildOClosed;
    Engine::Ref<BuildSlotUiAction> closeBtn;
};

} // namespace Zarel
