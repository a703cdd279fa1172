/*
 * Presents a wrench, waits until the level-complete overlay is no longer active, then flies the
 * wrench to the auto-build button before reporting done. ExecuteCo runs the show and hands the
 * flight to FlyToAutoBuildButtonCo, which takes its target from FlightTarget. With a save manager
 * present, one wrench is added to the save whether or not there is a model to show.
 */
#include "box/SpecialPartFreeWrench.h"

#include "box/Wrench.h"
#include "flow/LevelLink.h"
#include "platform/camera/Ray.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WaitTween.h"
#include "save/SaveGameManager.h"

#include <cmath>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(SpecialPartFreeWrench)

Engine::Vector3 SpecialPartFreeWrench::FlightTarget(const std::optional<Engine::Ray>& buttonRay) {
    // A nearly level ray is treated as no ray, since the division below would give a huge or
    // infinite distance.
    if (!buttonRay || std::abs(buttonRay->direction.y) < 1e-6f) return Engine::Vector3(0);
    // Solves origin.y + distance * direction.y = 0. From a height of 10 with direction.y -0.5 the
    // distance is 20; with direction.y 0.5 it is -20, behind the ray, and the origin is used.
    const float distance = -buttonRay->origin.y / buttonRay->direction.y;
    return distance >= 0 ? buttonRay->GetPoint(distance) : Engine::Vector3(0);
}

Engine::Routine SpecialPartFreeWrench::ExecuteCo() {
    LevelLink* link = LevelLink::Current();
    if (link) link->CountOpenedBoxCoins(transform()->Position());
    transform()->SetLocalScale(Engine::Vector3(1));
    if (link) link->BlendCamera("StandardCam");
    if (!wrench) {
        Engine::Log::Error("SpecialPartFreeWrench " + gameObject()->Name() +
                           ": no wrench model; the wrench is counted without its flight");
        if (SaveGameManager::HasInstance()) SaveGameManager::Instance()->AddWrench(1);
        SetDone();
        co_return;
    }
    Engine::Transform* t = wrench->transform();
    if (Engine::GameObject* level = link ? link->LevelObjectOf(*this) : nullptr)
        t->SetParent(level->transform(), true);
    // Linked to the wrench's life, so the tween does not outlive the transform it drives.
    const Engine::SequenceHandle present =
        Engine::Tweens::Sequence()
            .Append(Engine::Tweens::Rotate(t, {30, 0, 0}, PresentSeconds))
            .Join(Engine::Tweens::Scale(t, PresentScale, PresentSeconds)
                      .SetEase(Engine::Ease::OutSine))
            .SetLink(wrench->Life());
    co_await Engine::WaitTween(present);
    const Engine::WaitWhile claiming([] {
        const LevelLink* current = LevelLink::Current();
        return current && current->IsLevelCompleteActive();
    });
    co_await claiming;
    const Engine::WaitRoutine flying(StartRoutine(FlyToAutoBuildButtonCo()));
    co_await flying;
    SetDone();
}

// The wrench counts as it sets off, so that a flight cut short never loses it.
Engine::Routine SpecialPartFreeWrench::FlyToAutoBuildButtonCo() {
    if (SaveGameManager::HasInstance()) SaveGameManager::Instance()->AddWrench(1);
    if (!wrench) co_return;
    const LevelLink* link = LevelLink::Current();
    // Fixed once at take-off; the flight does not follow the button if the camera moves.
    const Engine::Vector3 target =
        FlightTarget(link ? link->AutoBuildButtonWorldRay() : std::nullopt);
    Engine::Transform* t = wrench->transform();
    const Engine::SequenceHandle flight =
        Engine::Tweens::Sequence()
            .Append(Engine::Tweens::Scale(t, FlyScale, FlySeconds))
            .Join(Engine::Tweens::Move(t, target, FlySeconds))
            .SetEase(Engine::Ease::InCubic)
            .SetLink(wrench->Life());
    co_await Engine::WaitTween(flight);
    // The model may have gone during the flight, so the reference is tested again.
    if (wrench) Engine::Runtime::Current().Destroy(wrench->gameObject());
    co_await Engine::WaitSeconds(AfterFlightSeconds);
}

} // namespace Zarel
