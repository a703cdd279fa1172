#pragma once

#include "framework/BasePanel.h"
#include "framework/Values.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Ref.h"
#include "ui/ZarelButton.h"

#include <vector>

namespace Zarel {

class ChallengeDB;
class ChallengeSlot;

// The time challenge screen: one slot for each challenge of the catalogue, showing it
// locked, playable, failed (retry for a video) or completed. While it shows, the box
// queue and the build area are put away; its close button brings them back and goes on
// to the next level.
class ChallengeOverlay : public Base::BasePanel {
    ENGINE_TYPE(ChallengeOverlay)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("closeBtn", closeBtn);
        v("challengeUiOn", challengeUiOn);
        v("challengeUiClosed", challengeUiClosed);
        v("challengeDB", challengeDB);
    }

    void Show() override;
    void OnCloseClicked();

    Base::ZarelButton* CloseBtn() const { return closeBtn.Get(); }
    const std::vector<Engine::Ref<ChallengeSlot>>& Slots() const { return slots; }

protected:
    void Awake() override;

private:
    Engine::Ref<Base::ZarelButton> closeBtn;
    Engine::Ref<Base::BoolValue> challengeUiOn;
    Engine::Ref<Base::BoolValue> challengeUiClosed;
    Engine::Ref<ChallengeDB> challengeDB;
    std::vector<Engine::Ref<ChallengeSlot>> slots;
};

} // namespace Zarel
