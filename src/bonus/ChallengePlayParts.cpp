/*
 * Fills the start card's texts and turns button taps on the fail and win cards into calls on the
 * play overlay. The cards keep no reference to that overlay: each handler looks it up through the
 * UI manager when it runs, and does nothing if none is found. Extra time is granted only from the
 * first callback passed to the rewarded video.
 */
#include "bonus/ChallengePlayParts.h"

#include "bonus/ChallengePlayOverlay.h"
#include "framework/UiManager.h"
#include "monetisation/ZarelAds.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiText.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(ChallengePlayStartInfo)
ENGINE_REGISTER_COMPONENT(ChallengePlayFail)
ENGINE_REGISTER_COMPONENT(ChallengePlayWin)

namespace {
ChallengePlayOverlay* PlayOverlay() {
    return Base::UiManager::Instance()->GetOverlay<ChallengePlayOverlay>();
}
} // namespace

void ChallengePlayStartInfo::Init(int challengeIndex, int seconds) {
    if (timeText) timeText->SetText(std::to_string(seconds) + " seconds");
    // The index counts from zero, so index 0 reads "Challenge 1".
    if (titleText) titleText->SetText("Challenge " + std::to_string(challengeIndex + 1));
}

void ChallengePlayFail::Awake() {
    if (addTimeBtn)
        addTimeBtn->AddListener(Engine::Action::Bind(this, &ChallengePlayFail::OnAddTimeRvClicked));
    if (continueBtn)
        continueBtn->AddListener(Engine::Action::Bind(this, &ChallengePlayFail::OnContinueClicked));
}

void ChallengePlayFail::OnEnable() {
    if (ZarelAds* ads = ZarelAds::Game()) ads->SuggestRewardedVideo(addTimeRvId);
}

void ChallengePlayFail::OnAddTimeRvClicked() {
    ZarelAds* ads = ZarelAds::Game();
    // Without a ready video the tap has no effect, and the player can still give up.
    if (!ads || !ads->IsRewardedVideoReady()) return;
    ads->ShowRewardVideo(
        addTimeRvId,
        [] {
            // The overlay is looked up anew here because the callback may run long after the tap.
            if (ChallengePlayOverlay* overlay = PlayOverlay()) overlay->AddTime(AddedSeconds);
        },
        [] {});
}

void ChallengePlayFail::OnContinueClicked() {
    if (ChallengePlayOverlay* overlay = PlayOverlay()) overlay->ContinueFailed();
}

void ChallengePlayWin::Awake() {
    if (continueBtn)
        continueBtn->AddListener(Engine::Action::Bind(this, &ChallengePlayWin::OnContinueClicked));
}

void ChallengePlayWin::OnContinueClicked() {
    if (ChallengePlayOverlay* overlay = PlayOverlay())
        Base::UiManager::Instance()->HideOverlay(overlay);
}

} // namespace Zarel
