#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace Engine {

// A copy of the element's image or text drawn behind it, offset and (for images)
// blurred: drop shadows, and the darker lip under a chunky button.
class UiShadow : public Component {
    ENGINE_TYPE(UiShadow)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("effectColor", effectColor);
        v("effectDistance", effectDistance);
        v("softness", softness);
    }

    Vector4 EffectColor() const { return effectColor; }
    void SetEffectColor(const Vector4& rgba) { effectColor = rgba; }
    // In canvas units, y up.
    Vector2 EffectDistance() const { return effectDistance; }
    void SetEffectDistance(const Vector2& offset) { effectDistance = offset; }
    // Blur radius in canvas units (images only).
    float Softness() const { return softness; }

private:
    Vector4 effectColor{0, 0, 0, 0.3f};
    Vector2 effectDistance{0, -4};
    float softness = 0;
};

} // namespace Engine
