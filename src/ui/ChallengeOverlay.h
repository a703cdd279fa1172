#pragma once

#include "framework/BasePanel.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"
#include "ui/ZarelButton.h"

namespace Zarel {

// The time challenge screen. It opens when a challenge box frees its bomb or a challenge
// fails; while it shows, the box queue and the build area are put away, and its close
// button brings them back and goes on to the next level.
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
