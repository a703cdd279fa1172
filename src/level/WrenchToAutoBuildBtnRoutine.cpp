/*
 * Flies a freed wrench to the auto-build button and then refreshes the button's count. The save is
 * credited first, and the flight, refresh and clean-up follow in that order. Without a build
 * sub-panel the wrench is still credited and flies to the origin; without a wrench object the
 * flight is skipped.
 */
#include "level/WrenchToAutoBuildBtnRoutine.h"

#include "framework/MiscMath.h"
#include "framework/UiManager.h"
#include "platform/camera/Ray.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/WaitTween.h"
#include "save/SaveGameManager.h"
#include "ui/BuildSubPanel.h"
#include "ui/IngamePanel.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(WrenchToAutoBuildBtnRoutine)

namespace {
constexpr float ArrivedScale = 0.1f;
constexpr float AfterArrivalSeconds = 0.2f;

BuildSubPanel* BuildSub() {
    IngamePanel* panel = nullptr;
    // A missing UI manager, or a current panel that is not an IngamePanel, gives null.
    if (!Base::UiManager::HasInstance() || !Base::UiManager::Instance()->TryGetCurrentPanel(panel))
        return nullptr;
    return panel->GetSubPanel<BuildSubPanel>();
}
} // namespace

Engine::Vector3 WrenchToAutoBuildBtnRoutine::GroundPoint(const Engine::Ray& ray) {
    return Base::MiscMath::GroundPoint(ray);
}

// The wrench is counted before it flies, so that no quit in between loses it.
Engine::Routine WrenchToAutoBuildBtnRoutine::ExecuteCo(WrenchToAutoBuildBtnData data) {
    BuildSubPanel* build = BuildSub();
    if (build) {
        build->Show();
        build->ShowAutoBuild(false, true);
    }
    SaveGameManager::Instance()->AddWrench(1);
    const Engine::Vector3 target =
        build ? GroundPoint(build->GetAutoBuildButtonWorldRay()) : Engine::Vector3(0);
    if (data.wrench) {
        Engine::Transform* t = data.wrench->transform();
        // Scale and move are joined, so both fill the same 0.5 seconds. The link ties the sequence
        // to the wrench's life.
        const Engine::WaitTween flight(
            Engine::Tweens::Sequence()
                .Append(Engine::Tweens::Scale(t, ArrivedScale, FlightSeconds))
                .Join(Engine::Tweens::Move(t, target, FlightSeconds))
                .SetEase(Engine::Ease::InCubic)
                .SetLink(data.wrench->Life()));
        co_await flight;
    }
    // The sub-panel is looked up again because the one found before the flight may be gone by now.
    if (BuildSubPanel* arrived = BuildSub()) arrived->UpdateAutoBuild();
    // The wrench is tested again too, as it may have been destroyed in flight.
    if (data.wrench) Engine::Runtime::Current().Destroy(data.wrench.Get());
    co_await Engine::WaitSeconds(AfterArrivalSeconds);
}

} // namespace Zarel
