/*
 * Drives what the player sees and hears of an order's crate: its room colours, the landing ring,
 * the lid flying off and the sounds. Every part reference is tested before use, so a crate with
 * parts left unset still works. Open moves the lid out to another parent, which is why OnDestroy
 * has to deal with it separately.
 */
#include "orders/Container.h"

#include "data/ItemGroupDefinition.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "presentation/AudioSfx.h"

#include <glm/gtc/quaternion.hpp>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(Container)

void Container::SetRoom(const ItemGroupDefinition* roomGroup) {
    if (!roomGroup) return;
    const Engine::Vector4 colour = roomGroup->ContainerColor();
    if (body) body->SetColor(colour);
    if (lid) lid->SetColor(colour);
    // The sticker takes a material and no tint; a group without one leaves the sticker as it is.
    if (sticker && roomGroup->GetStickerMaterial())
        sticker->SetSharedMaterial(roomGroup->GetStickerMaterial());
}

// The landing ring spreads and is gone.
void Container::Land() {
    Engine::GameObject* fx = fxLand.Get();
    if (!fx) return;
    fx->SetActive(true);
    Engine::Transform* t = fx->transform();
    // Reset on each landing, because the previous tween left the ring at its end scale.
    t->SetLocalScale(Engine::Vector3(LandFxStartScale));
    Engine::Ref<Engine::GameObject> ring = fx;
    Engine::Tweens::Scale(t, LandFxEndScale, LandFxSeconds)
        .SetEase(Engine::Ease::OutCubic)
        .OnComplete([ring] {
            if (ring) ring->SetActive(false);
        })
        .SetLink(fx->Life());
}

void Container::PlayLandSfx() const {
    if (landSfx) landSfx->Play();
}

void Container::Open(Engine::Transform* looseParent) {
    if (open) return;
    // Set before the lid is looked up, so a crate without a lid also counts as open and a second
    // call does nothing.
    open = true;
    if (Engine::MeshRenderer* renderer = lid.Get()) {
        Engine::Transform* t = renderer->transform();
        t->SetParent(looseParent, true);
        auto* rigidbody = renderer->gameObject()->AddComponent<Engine::Rigidbody>();
        const Engine::Vector3 back(0, 0, -1);
        const Engine::Vector3 up(0, 1, 0);
        // Spherical interpolation between two perpendicular unit vectors.
        const float angle = LidUpFraction * glm::half_pi<float>();
        // About 0.28 of a quarter turn is 25 degrees, giving roughly (0, 0.42, -0.91). The length
        // stays 1, so LidSpeed alone sets the speed.
        const Engine::Vector3 direction = back * std::cos(angle) + up * std::sin(angle);
        rigidbody->AddForceAtPosition(direction * LidSpeed,
                                      t->Position() + Engine::Vector3(0, LidPushHeight, 0),
                                      Engine::ForceMode::VelocityChange);
    } else {
        Engine::Log::Error("Container " + gameObject()->Name() + " has no lid to open");
    }
    if (openSfx) openSfx->Play();
}

// A lid flying free is no longer below the container; it goes with it all the same.
void Container::OnDestroy() {
    // A lid already queued for destruction is skipped, so it is not requested twice.
    if (Engine::MeshRenderer* renderer = lid.Get())
        if (!renderer->gameObject()->IsDestroyQueued())
            Engine::Runtime::Current().Destroy(renderer->gameObject());
}

} // namespace Zarel
