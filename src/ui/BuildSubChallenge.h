#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/ZarelButton.h"

namespace Zarel {

// The challenge button between boxes: a tap opens the time challenges.
class BuildSubChallenge : public Engine::Component {
    ENGINE_TYPE(BuildSubChallenge)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("challengeBtn", challengeBtn);
    }

    void OnClick();
    void SetInteractable(bool interactable);
    Base::ZarelButton* ChallengeBtn() const { return challengeBtn.Get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Base::ZarelButton> challengeBtn;
};

} // namespace Zarel
