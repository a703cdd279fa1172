#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace Engine {
class UiImage;
}

namespace Zarel {

// The bar of the current box's progress. It glides to each new value at a steady pace,
// a full bar taking 1.5 s, and empties when it is hidden.
class IngameBoxProgress : public Engine::Component {
    ENGINE_TYPE(IngameBoxProgress)
public:
    static constexpr float SecondsPerFullBar = 1.5f;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("barFill", barFill);
    }

    // Progress from 0 to 1.
    void OnProgressUpdated(float progress);
    float Fill() const;

protected:
    void OnDisable() override;

private:
    Engine::Ref<Engine::UiImage> barFill;
    Engine::ValueTweenHandle<float> barFillTween;
};

} // namespace Zarel
