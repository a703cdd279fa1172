#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"
#include "presentation/BlinkFxBase.h"

#include <vector>

namespace Engine {
class UiImage;
}

namespace Zarel {

// Blinks the images of an interface element in one colour, with the timing of the
// other blinks.
class BlinkFxUi : public BlinkFxBase {
    ENGINE_TYPE(BlinkFxUi)
public:
    template <class V> void Reflect(V& v) {
        BlinkFxBase::Reflect(v);
        v("color", color);
    }

    // Blinks `component`'s element instead, forgetting the looks of the last one.
    void TriggerOn(Engine::Component& component);
    void TriggerOnWithLoops(Engine::Component& component, int loops);

protected:
    void Init() override;
    void SetAsBlink() override;
    void SetAsStandard() override;

private:
    struct Recorded {
        Engine::Ref<Engine::UiImage> image;
        const Engine::UiImage* key;
        Engine::Vector4 colour;
    };
    Engine::Vector4 color{1, 1, 1, 1};
    std::vector<Recorded> stdColors;
};

} // namespace Zarel
