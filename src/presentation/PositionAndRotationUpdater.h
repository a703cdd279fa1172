#pragma once

#include "framework/Values.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "presentation/UpdateType.h"

namespace Zarel {

// Copies a shared pose onto this transform's world position and rotation: late in
// every frame, in every physics step, or whenever the value changes.
class PositionAndRotationUpdater final : public Engine::Component {
    ENGINE_TYPE(PositionAndRotationUpdater)
public:
    using UpdateType = Zarel::UpdateType;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("update", update);
        v("positionAndRotation", positionAndRotation);
    }

    void Apply(Base::PositionAndRotation pose);

protected:
    void Awake() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Engine::Delegate<Base::PositionAndRotation> Handler();

    UpdateType update = UpdateType::LateFrame;
    Engine::Ref<Base::PositionAndRotationValue> positionAndRotation;
};

} // namespace Zarel
