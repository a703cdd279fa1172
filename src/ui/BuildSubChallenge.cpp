/*
 * Connects the challenge button to the challenge overlay; whether the button shows at all is
 * decided by BuildSubPanel.
 */
#include "ui/BuildSubChallenge.h"

#include "framework/UiManager.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "ui/ChallengeOverlay.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BuildSubChallenge)

void BuildSubChallenge::Awake() {
    if (!challengeBtn) {
        Engine::Log::Error("BuildSubChallenge on " + gameObject()->Name() + " has no button");
        return;
    }
    challengeBtn->AddListener(Engine::Action::Bind(this, &BuildSubChallenge::OnClick));
}

void BuildSubChallenge::OnClick() {
    // HasInstance comes first so that Instance is not used without a manager; a null or false
    // result of ShowOverlay ends in the same error.
    if (!Base::UiManager::HasInstance() ||
        !Base::UiManager::Instance()->ShowOverlay<ChallengeOverlay>())
        Engine::Log::Error("BuildSubChallenge: there is no challenge overlay to show");
}

void BuildSubChallenge::SetInteractable(bool interactable) {
    if (challengeBtn) challengeBtn->SetInteractable(interactable);
}

} // namespace Zarel
