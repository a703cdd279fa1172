#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenHandle.h"

namespace Zarel {

// The prize at the end of the world progress: the key that opens the next room. It
// rests while the ten levels are played and jumps and turns when they are done.
class ingameWorldProgressPrize : public Engine::Component {
    ENGINE_TYPE(ingameWorldProgressPrize)
public:
    static constexpr float AnimateSeconds = 0.5f;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("key", key);
    }

    void SetActive(bool active);
    void Animate();
    bool IsAnimating() const { return animation.IsActive(); }
    // Where the key overlay takes the key from.
    Engine::Transform* Key() const { return key.Get(); }

private:
    Engine::Ref<Engine::Transform> key;
    Engine::SequenceHandle animation;
};

} // namespace Zarel
