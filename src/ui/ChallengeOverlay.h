#pragma once

#include "framework/BasePanel.h"
#include "ui/ZarelButton.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"

namespace Zarel {

// The time challenges on offer. This is the least of it that the level needs: it
// opens when a challenge box frees its bomb and closes back into the level loop; the
// challenge slots join it with the challenges' own issue.
class ChallengeOverlay : public Base::BasePanel {
    ENGINE_TYPE(ChallengeOverlay)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("closeBtn", closeBtn);
    }

    void Show() override;
    void OnCloseClicked();

    Base::ZarelButton* CloseBtn() const { return closeBtn.Get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Base::ZarelButton> closeBtn;
};

} // namespace Zarel
