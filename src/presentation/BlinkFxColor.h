#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"
#include "presentation/BlinkFxBase.h"

#include <vector>

namespace Engine {
class MeshRenderer;
}

namespace Zarel {

// Blinks the target's renderers in one colour.
class BlinkFxColor : public BlinkFxBase {
    ENGINE_TYPE(BlinkFxColor)
public:
    template <class V> void Reflect(V& v) {
        BlinkFxBase::Reflect(v);
        v("color", color);
    }

protected:
    void Init() override;
    void SetAsBlink() override;
    void SetAsStandard() override;

private:
    Engine::Vector4 color{1, 0.2f, 0.2f, 1};
    struct Recorded {
        Engine::Ref<Engine::MeshRenderer> renderer;
        const Engine::MeshRenderer* key; // still names the renderer once it is gone
        Engine::Vector4 colour;          // its own colour override, or none
    };
    std::vector<Recorded> stdColors;
};

} // namespace Zarel
