/*
 * Pushes a gem about and turns a tap on it into an onTap event that carries the gem itself. Awake
 * prepares the body, the tap source and the layer query that the later calls rely on.
 */
#include "box/CoinGem.h"

#include "framework/Layers.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/touch/FingerTap.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(CoinGem)

void CoinGem::Awake() {
    body = GetComponent<Engine::Rigidbody>();
    if (!body) Engine::Log::Error("CoinGem " + gameObject()->Name() + ": no rigid body");
    fingerTap = gameObject()->AddComponent<Engine::FingerTap>();
    screenQuery = Engine::ScreenQuery(Base::LayerMaskExtensions::Mask(Base::Layers::CoinGem));
    if (fingerTap) fingerTap->onScreen.AddListener(this, &CoinGem::OnScreenTap);
}

void CoinGem::OnDestroy() {
    if (fingerTap) fingerTap->RemoveAllListeners();
    onTap.RemoveAllListeners();
}

void CoinGem::AddForce(const Engine::Vector3& force, const Engine::Vector3& torque) {
    if (!body) return;
    body->AddForce(force, Engine::ForceMode::VelocityChange);
    body->AddTorque(torque, Engine::ForceMode::VelocityChange);
}

void CoinGem::OnScreenTap(Engine::Vector2 screen) {
    // Overlapping gems can all hear one tap; comparing the query's result with this lets one of
    // them answer.
    if (screenQuery.Query<CoinGem>(screen) == this) onTap.Invoke(this);
}

} // namespace Zarel
