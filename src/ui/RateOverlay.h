#pragma once

#include "framework/BasePanel.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/sdk/Review.h"
#include "ui/ZarelButton.h"

#include <optional>

namespace Zarel {

// Asks the player for a store review; either answer is remembered, so it asks once.
// Showing it requests a review flow from the store; "Rate now" launches that flow once it
// is ready and then closes, "Later" closes at once. When the store has no review to offer,
// "Rate now" closes too, so the level loop always goes on.
class RateOverlay : public Base::BasePanel {
    ENGINE_TYPE(RateOverlay)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("laterBtn", laterBtn);
        v("rateNowBtn", rateNowBtn);
    }

    void Show() override;
    void Hide() override;
    void OnLaterClicked();
    void OnRateNowClicked();

    Base::ZarelButton* LaterBtn() const { return laterBtn.Get(); }
    Base::ZarelButton* RateNowBtn() const { return rateNowBtn.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Routine LoadReviewCo();
    Engine::Routine LaunchReviewCo();

    Engine::Ref<Base::ZarelButton> laterBtn;
    Engine::Ref<Base::ZarelButton> rateNowBtn;
    Engine::Review* reviewManager = nullptr;
    std::optional<Engine::Review::Info> playReviewInfo;
    bool canReview = false;
    bool rateNowHasBeenClicked = false;
    bool reviewUnavailable = false;
};

} // namespace Zarel
