#pragma once

#include "framework/Values.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "presentation/UpdateType.h"

namespace Zarel {

// Copies a shared rotation onto this transform's world rotation, turned by an authored
// offset (Euler degrees): late in every frame, in every physics step, or whenever the
// value changes.
class RotationUpdater final : public Engine::Component {
    ENGINE_TYPE(RotationUpdater)
public:
    using UpdateType = Zarel::UpdateType;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("offset", offset);
        v("update", update);
        v("quaternionValue", quaternionValue);
    }

    void Apply(Engine::Quaternion value);

protected:
    void Awake() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Engine::Delegate<Engine::Quaternion> Handler();

    Engine::Vector3 offset{0};
    UpdateType update = UpdateType::LateFrame;
    Engine::Ref<Base::QuaternionValue> quaternionValue;
    Engine::Quaternion rotationOffset = Engine::IdentityRotation();
};

} // namespace Zarel
