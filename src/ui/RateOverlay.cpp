#include "ui/RateOverlay.h"

#include "platform/haptics/Haptics.h"
#include "platform/reflect/Reflect.h"
#include "save/SaveGameManager.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(RateOverlay)

void RateOverlay::Awake() {
    if (laterBtn) laterBtn->AddListener(Engine::Action::Bind(this, &RateOverlay::OnLaterClicked));
    if (rateNowBtn) rateNowBtn->AddListener(Engine::Action::Bind(this, &RateOverlay::OnRateNowClicked));
}

void RateOverlay::OnLaterClicked() {
    SaveGameManager::Instance()->OnGameRated();
    Engine::Haptics::Play(Engine::HapticPreset::LightImpact);
    Hide();
}

void RateOverlay::OnRateNowClicked() {
    SaveGameManager::Instance()->OnGameRated();
    Engine::Haptics::Play(Engine::HapticPreset::Success);
    Hide();
}

} // namespace Zarel
