#pragma once

#include "framework/BasePanel.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"
#include "ui/ZarelButton.h"

namespace Zarel {

// Announces the key of ten levels that opens a new room; the in-game panel shows its
// prize celebrating meanwhile. The use button closes it.
class KeyOverlay : public Base::BasePanel {
    ENGINE_TYPE(KeyOverlay)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("useBtn", useBtn);
    }

    void Show() override;
    Base::ZarelButton* UseBtn() const { return useBtn.Get(); }

protected:
    void Awake() override;

private:
    void OnUseClicked() { Hide(); }

    Engine::Ref<Base::ZarelButton> useBtn;
};

} // namespace Zarel
