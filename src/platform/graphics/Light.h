#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace Engine {

// The scene's key light: a directional light shining along its transform's forward,
// with soft shadows. The renderer uses the first enabled one (or a default from above).
class Light : public Component {
    ENGINE_TYPE(Light)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("color", color);
        v("intensity", intensity);
        v("shadows", shadows);
        v("shadowStrength", shadowStrength);
    }

    static Light* Main();

    Vector3 Direction() const;
    Vector3 Color() const { return Vector3(color) * intensity; }
    void SetColor(const Vector4& rgba) { color = rgba; }
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }
    bool Shadows() const { return shadows; }
    float ShadowStrength() const { return shadowStrength; }
    void SetShadowStrength(float value) { shadowStrength = value; }

private:
    Vector4 color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 0.9f;
    bool shadows = true;
    float shadowStrength = 0.55f;
};

} // namespace Engine
