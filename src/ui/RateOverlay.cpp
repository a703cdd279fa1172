/*
 * Asks for a store review by joining two events that can come in either order: the player's tap on
 * "Rate now" and the store's answer. Show clears the flags and starts LoadReviewCo, which sets
 * either canReview or reviewUnavailable; the tap sets rateNowHasBeenClicked. Update waits until
 * the tap and one of the answers are there, then launches the review or closes.
 */
#include "ui/RateOverlay.h"

#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/sdk/Sdk.h"
#include "save/SaveGameManager.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(RateOverlay)

void RateOverlay::Awake() {
    if (laterBtn) laterBtn->AddListener(Engine::Action::Bind(this, &RateOverlay::OnLaterClicked));
    if (rateNowBtn)
        rateNowBtn->AddListener(Engine::Action::Bind(this, &RateOverlay::OnRateNowClicked));
}

void RateOverlay::Show() {
    BasePanel::Show();
    // Flags from an earlier showing would otherwise let Update act on an old answer.
    canReview = false;
    rateNowHasBeenClicked = false;
    reviewUnavailable = false;
    StartRoutine(LoadReviewCo());
}

void RateOverlay::Hide() {
    BasePanel::Hide();
}

void RateOverlay::OnLaterClicked() {
    SaveGameManager::Instance()->OnGameRated();
    Engine::Haptics::Play(Engine::HapticPreset::LightImpact);
    Hide();
}

void RateOverlay::OnRateNowClicked() {
    SaveGameManager::Instance()->OnGameRated();
    Engine::Haptics::Play(Engine::HapticPreset::Success);
    // Nothing is launched here, because the store may not have answered yet; the panel stays open
    // until Update can go on.
    rateNowHasBeenClicked = true;
}

void RateOverlay::Update() {
    if (!rateNowHasBeenClicked) return;
    if (canReview) {
        // Both flags are cleared before the launch so that the next frame's Update does not start
        // a second one.
        canReview = false;
        rateNowHasBeenClicked = false;
        StartRoutine(LaunchReviewCo());
    } else if (reviewUnavailable) {
        rateNowHasBeenClicked = false;
        Hide();
    }
}

Engine::Routine RateOverlay::LoadReviewCo() {
    if (!reviewManager) reviewManager = &Engine::Sdk::Current().review;
    const std::shared_ptr<const Engine::Review::Task> request = reviewManager->RequestReviewFlow();
    // The lambda holds its own shared_ptr, which keeps the task alive while the routine waits.
    const Engine::WaitUntil requested([request] { return request->done; });
    co_await requested;
    // An answer without an error but also without info counts as unavailable too.
    if (!request->error.empty() || !request->info) {
        Engine::Log::Warning("no store review to offer: " + request->error);
        reviewUnavailable = true;
        co_return;
    }
    playReviewInfo = request->info;
    canReview = true;
}

Engine::Routine RateOverlay::LaunchReviewCo() {
    if (reviewManager && playReviewInfo) {
        const std::shared_ptr<const Engine::Review::Task> launch =
            reviewManager->LaunchReviewFlow(*playReviewInfo);
        const Engine::WaitUntil launched([launch] { return launch->done; });
        co_await launched;
        if (!launch->error.empty())
            Engine::Log::Warning("the store review did not launch: " + launch->error);
    }
    // The info is used for one launch only; the next showing requests a new one.
    playReviewInfo.reset();
    co_await Engine::NextFrame();
    // Reached after a failed launch as well, so an error is logged but does not keep the panel
    // open.
    Hide();
}

} // namespace Zarel
