#pragma once

#include "platform/event/Event.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/touch/ScreenQuery.h"

namespace Engine {
class FingerTap;
class Rigidbody;
} // namespace Engine

namespace Zarel {

// One coin-gem of a coins-and-gems burst: a physics body the player taps to collect.
// It hears every tap and answers the ones whose screen point finds it first on the
// CoinGem layer.
class CoinGem : public Engine::Component {
    ENGINE_TYPE(CoinGem)
public:
    template <class V> void Reflect(V& v) { Component::Reflect(v); }

    Engine::Rigidbody* Body() const { return body.Get(); }
    // Both as velocity changes.
    void AddForce(const Engine::Vector3& force, const Engine::Vector3& torque);

    Engine::Event<CoinGem*> onTap;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnScreenTap(Engine::Vector2 screen);

    Engine::Ref<Engine::Rigidbody> body;
    Engine::Ref<Engine::FingerTap> fingerTap;
    Engine::ScreenQuery screenQuery;
};

} // namespace Zarel
