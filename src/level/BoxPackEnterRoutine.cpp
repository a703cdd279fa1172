/*
 * Runs an order's delivery from the pack's drop to its departure. ExecuteCo drops the pack, waits
 * until it reports itself open, starts SlideAway and ends while the slide's tweens run on. From
 * then on the slide itself drives the hand-over, flushes the tray at its end and destroys the
 * pack. If no pack or no container can be made, the saved backlog goes straight to the queue
 * instead.
 */
#include "level/BoxPackEnterRoutine.h"

#include "data/Variables.h"
#include "framework/UiManager.h"
#include "level/BoxPack.h"
#include "level/Level.h"
#include "level/LevelMode.h"
#include "orders/Container.h"
#include "platform/assets/ObjectTree.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WaitTween.h"
#include "presentation/CameraSystem.h"
#include "save/SaveGameManager.h"
#include "ui/TutorialTapOverlay.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BoxPackEnterRoutine)

namespace {
void SetSquash(Engine::Transform* t, float amount) {
    // An amount of 0 is the plain size. An amount of 1 doubles the width and lowers the height to
    // 0.4, and 0.5 gives 1.5 and 0.7; depth stays at 1.
    t->SetLocalScale(Engine::Vector3(1 + amount, 1 - 0.6f * amount, 1));
}
} // namespace

void BoxPackEnterRoutine::QueueWithoutPack(Level* level) {
    // This is the same saved backlog that the pack reads when it is tapped, so either way the
    // queue gets the same puzzles.
    if (level) level->AddToQueue(Level::SavedBacklog());
}

BoxPack* BoxPackEnterRoutine::DropPack(const BoxPackEnterData& data) {
    const Variables* variables = Variables::Game();
    Engine::GameObject* fab = variables ? variables->level.boxPack.Get() : nullptr;
    if (!fab || !data.level) {
        Engine::Log::Error("BoxPackEnterRoutine: no box pack template (Variables level.boxPack) "
                           "or no level; the order's boxes join the queue directly");
        return nullptr;
    }
    Engine::GameObject* copy =
        Engine::Instantiate(*fab, Engine::Vector3(0, DropHeight, PackStartZ),
                            Engine::IdentityRotation(), data.level->transform());
    BoxPack* boxPack = copy ? copy->GetComponent<BoxPack>() : nullptr;
    if (!boxPack) {
        Engine::Log::Error("BoxPackEnterRoutine: the pack template has no BoxPack");
        return nullptr;
    }
    // A missing container template is only logged here. The pack is still returned, and ExecuteCo
    // deals with its empty container handle.
    if (data.fab)
        boxPack->CreateContainer(*data.fab, data.order.Get());
    else
        Engine::Log::Error("BoxPackEnterRoutine: the order has no container template");
    if (boxPack->Container()) boxPack->Container()->PlayLandSfx();
    return boxPack;
}

Engine::Routine BoxPackEnterRoutine::ExecuteCo(BoxPackEnterData data) {
    pack = DropPack(data);
    // A pack with nothing to tap would wait for ever.
    if (!pack || !pack->Container()) {
        // SlideAway, which otherwise destroys the pack, is not reached on this path, so the pack
        // has to go here.
        if (pack) Engine::Runtime::Current().Destroy(pack->gameObject());
        QueueWithoutPack(data.level.Get());
        co_await Engine::WaitSeconds(0.5f);
        if (LevelMode* mode = LevelMode::Current(); mode && mode->CameraSystem())
            mode->CameraSystem()->BlendTo("StandardCam");
        co_await Engine::WaitSeconds(0.7f);
        co_return;
    }
    Engine::Transform* t = pack->transform();
    // The callbacks capture this copy of the handle, so they depend neither on this component nor
    // on the pack still being there.
    Engine::Ref<BoxPack> boxPack = pack;
    // The drop takes 0.7 seconds in all: 0.2 of waiting, 0.3 of falling to height 0, then 0.1 to
    // squash and 0.1 to recover.
    const Engine::WaitTween drop(
        Engine::Tweens::Sequence()
            .AppendInterval(0.2f)
            .Append(Engine::Tweens::MoveY(t, 0, 0.3f)
                        .SetEase(Engine::Ease::InCubic)
                        .OnComplete([boxPack] {
                            // Runs when the fall ends and before the squash begins, so the
                            // container lands at the moment of contact.
                            if (boxPack) boxPack->LandContainer();
                        }))
            .Append(Engine::Tweens::Value<float>(0, 1, 0.1f, [t](float v) { SetSquash(t, v); })
                        .SetEase(Engine::Ease::OutCubic))
            .Append(Engine::Tweens::Value<float>(1, 0, 0.1f, [t](float v) { SetSquash(t, v); })
                        .SetEase(Engine::Ease::InCubic)
                        .OnComplete([t] { t->SetLocalScale(Engine::Vector3(1)); }))
            .SetLink(t->Life()));
    co_await drop;
    Engine::Haptics::Play(Engine::HapticPreset::HeavyImpact);
    Base::UiManager* ui = Base::UiManager::Instance();
    // Level 9 is the last to get this overlay. It is hidden below without asking whether it was
    // shown.
    if (SaveGameManager::Instance()->Level() <= TapTutorialLastLevel && ui)
        ui->ShowOverlay<TutorialTapOverlay>();
    // A destroyed pack ends the wait too; testing only for an open one would leave the routine
    // suspended for ever.
    const Engine::WaitUntil opened([boxPack] { return !boxPack || boxPack->Open(); });
    co_await opened;
    Engine::Haptics::Play(Engine::HapticPreset::MediumImpact);
    if (ui) ui->HideOverlay<TutorialTapOverlay>();
    co_await Engine::WaitSeconds(0.6f);
    if (pack) SlideAway(*pack, data);
    // The slide lasts 2 seconds, so the routine ends about 0.8 seconds before the pack is flushed
    // and destroyed.
    co_await Engine::WaitSeconds(1.2f);
}

void BoxPackEnterRoutine::SlideAway(BoxPack& boxPack, const BoxPackEnterData& data) {
    Engine::Transform* t = boxPack.transform();
    Engine::Ref<BoxPack> moving = &boxPack;
    Engine::Ref<Level> level = data.level;
    // Linear easing gives a steady speed: from z 1.6 to 30 in 2 seconds is 14.2 units a second,
    // which puts the pack at 15.8 halfway through. Each step lets the pack check whether its next
    // box is due.
    Engine::Tweens::MoveZ(t, PackEndZ, 2.0f)
        .SetEase(Engine::Ease::Linear)
        .OnUpdate([moving, level] {
            if (moving && level && level->BoxQueue()) moving->OnMoveUpdate(*level->BoxQueue());
        })
        .OnComplete([moving, level] {
            if (!moving) return;
            // Whatever the tray still carries reaches the queue all the same.
            if (level && level->BoxQueue()) moving->FlushToQueue(*level->BoxQueue());
            // The boxes were created under the pack's slots, so the pack may be destroyed only
            // after the flush has taken them off.
            Engine::Runtime::Current().Destroy(moving->gameObject());
        })
        .SetLink(t->Life());
    Engine::Ref<Base::PositionAndRotationValue> lookAt = data.containerCamLookAt;
    Engine::Tweens::Sequence()
        .Append(Engine::Tweens::Value<float>(
                    0, 1, 0.3f,
                    [t, lookAt](float) {
                        // The tween's own value is unused; it only repeats this step for 0.3
                        // seconds. The look-at point trails the pack in depth: at z 1.6 it lies at
                        // -0.4, and at z 5.86, where the pack is after 0.3 seconds, at about 2.8.
                        if (lookAt)
                            lookAt->SetValue(Base::PositionAndRotation(
                                Engine::Vector3(0, 0, 0.75f * t->Position().z - 1.6f),
                                Engine::IdentityRotation()));
                    })
                    .SetEase(Engine::Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([] {
            // This comes 0.8 seconds into the slide. The mode is looked up only now, since the
            // current one may have changed or gone since the slide began.
            if (LevelMode* mode = LevelMode::Current(); mode && mode->CameraSystem())
                mode->CameraSystem()->BlendTo("StandardCam");
        })
        .SetLink(t->Life());
}

} // namespace Zarel
