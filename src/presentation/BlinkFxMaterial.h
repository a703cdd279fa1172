#pragma once

#include "platform/scene/Ref.h"
#include "presentation/BlinkFxBase.h"

#include <vector>

namespace Engine {
class Material;
class MeshRenderer;
} // namespace Engine

namespace Zarel {

// Blinks the target's renderers by swapping every material for one.
class BlinkFxMaterial : public BlinkFxBase {
    ENGINE_TYPE(BlinkFxMaterial)
public:
    template <class V> void Reflect(V& v) {
        BlinkFxBase::Reflect(v);
        v("material", material);
    }

    void SetMaterial(Engine::Material* blinkMaterial) { material = blinkMaterial; }

protected:
    void Init() override;
    void SetAsBlink() override;
    void SetAsStandard() override;

private:
    struct Recorded {
        Engine::Ref<Engine::MeshRenderer> renderer;
        const Engine::MeshRenderer* key; // still names the renderer once it is gone
        std::vector<Engine::Material*> materials;
    };
    Engine::Ref<Engine::Material> material;
    std::vector<Recorded> stdMaterials;
};

} // namespace Zarel
