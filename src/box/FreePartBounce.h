#pragma once

#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"

namespace Zarel {

// Holds a freed part in the air and bobs it gently until the player places it. The
// level owns one; a freed part is parented under it.
class FreePartBounce : public Engine::Component {
    ENGINE_TYPE(FreePartBounce)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("height", height);
        v("period", period);
    }

    // Back to rest where the bounce was anchored, and still.
    void Pause();
    // Bobs from where the holder stands now.
    void Restart();
    bool IsBouncing() const { return bounce.IsActive() && bounce.IsPlaying(); }

protected:
    void Awake() override { Pause(); }

private:
    void SetOffset(float offset);

    float height = 0.08f;
    float period = 0.9f;
    float currentOffset = 0;
    Engine::TweenHandle bounce;
};

} // namespace Zarel
