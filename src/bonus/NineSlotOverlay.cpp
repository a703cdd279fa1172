/*
 * Runs the buttons and token counter of the nine-slot screen. Show refreshes the counter and hides
 * all four buttons; ShowButtons then offers play or, at zero tokens, a video followed by the way
 * out. That second path is a routine kept in `showing`, which has to be stopped whenever the
 * buttons change. Play clicks go out through onPlayClicked, while leaving sets nineSlotExit.
 */
#include "bonus/NineSlotOverlay.h"

#include "monetisation/ZarelAds.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "save/SaveGameManager.h"
#include "ui/TokenCounter.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(NineSlotOverlay)

namespace {
void SetShown(const Engine::Ref<Base::ZarelButton>& button, bool on) {
    if (button) button->gameObject()->SetActive(on);
}
} // namespace

void NineSlotOverlay::Awake() {
    // A missing reference is only logged, so later uses test for null.
    if (!tokens || !moreTokensRv || !continueBtn || !exitButton || !playButton || !nineSlotExit)
        Engine::Log::Error("NineSlotOverlay: a button, the token counter or the exit flag is "
                           "missing from the template");
    if (moreTokensRv)
        moreTokensRv->AddListener(
            Engine::Action::Bind(this, &NineSlotOverlay::OnMoreTokensClicked));
    if (continueBtn)
        continueBtn->AddListener(Engine::Action::Bind(this, &NineSlotOverlay::OnContinueClicked));
    if (exitButton)
        exitButton->AddListener(Engine::Action::Bind(this, &NineSlotOverlay::OnContinueClicked));
    if (playButton)
        playButton->AddListener(Engine::Action::Bind(this, &NineSlotOverlay::OnPlayClicked));
}

void NineSlotOverlay::Show() {
    BasePanel::Show();
    UpdateTokensFromSave();
    HideButtons();
    SetShown(exitButton, false);
}

void NineSlotOverlay::ShowButtons(int tokensLeft, bool instant) {
    // An earlier run may still be waiting to show the continue button, which would then turn up
    // beside the play button.
    showing.Stop();
    showing = StartRoutine(ShowButtonsCo(tokensLeft, instant));
}

// With tokens left the play button; without, more tokens for a video and, a moment
// later, the way back.
Engine::Routine NineSlotOverlay::ShowButtonsCo(int tokensLeft, bool instant) {
    SetShown(playButton, tokensLeft > 0);
    // Only a count of exactly zero leads to the video offer.
    if (tokensLeft != 0) co_return;
    if (ZarelAds* ads = ZarelAds::Game()) ads->SuggestRewardedVideo(rvPlacement);
    SetShown(moreTokensRv, true);
    co_await Engine::WaitSeconds(instant ? 0.0f : ContinueDelaySeconds);
    SetShown(continueBtn, true);
}

void NineSlotOverlay::ShowExitButton() {
    SetShown(exitButton, true);
}

void NineSlotOverlay::HideButtons() {
    // Stopping comes first, or a pending routine could bring the continue button back after this
    // call.
    showing.Stop();
    SetShown(moreTokensRv, false);
    SetShown(continueBtn, false);
    SetShown(playButton, false);
}

void NineSlotOverlay::SetTokens(int count) {
    if (tokens) tokens->SetTokens(count);
}

void NineSlotOverlay::UpdateTokensFromSave() {
    if (tokens) tokens->UpdateFromSave();
}

void NineSlotOverlay::OnPlayClicked() {
    onPlayClicked.Invoke();
}

void NineSlotOverlay::OnMoreTokensClicked() {
    ZarelAds* ads = ZarelAds::Game();
    if (!ads || !ads->IsRewardedVideoReady()) {
        // With no video ready, the zero-token buttons come back without the half-second delay, so
        // the player can leave.
        ShowButtons(0, true);
        return;
    }
    HideButtons();
    Engine::Ref<NineSlotOverlay> self = this;
    ads->ShowRewardVideo(
        rvPlacement,
        [self] {
            if (!self) return;
            // The save is changed first because the counter is refreshed from it; passing 3 on
            // then brings back the play button.
            SaveGameManager::Instance()->AddTokens(TokensForVideo);
            self->UpdateTokensFromSave();
            self->ShowButtons(TokensForVideo, false);
        },
        [self] {
            if (self) self->ShowButtons(0, true);
        });
}

void NineSlotOverlay::OnContinueClicked() {
    HideButtons();
    // HideButtons leaves the exit button alone, so it is hidden here.
    SetShown(exitButton, false);
    if (nineSlotExit) nineSlotExit->SetValue(true);
}

} // namespace Zarel
