#pragma once

#include "platform/assets/Asset.h"
#include "platform/math/Math.h"
#include "platform/reflect/EnumNames.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// The shading programs the renderer offers; materials name them.
enum class ShaderKind { Standard, Grayscale, Unlit };

ENGINE_ENUM_NAMES(ShaderKind, {"standard", ShaderKind::Standard},
                  {"grayscale", ShaderKind::Grayscale}, {"unlit", ShaderKind::Unlit})

// How a surface looks: a base colour, an optional base texture and normal map (by
// name; the renderer makes its textures procedurally), and the shader that lights it.
// Authored materials are shared data assets ("@data/materials/cardboard"); code that
// needs its own variant takes a Copy.
class Material : public Asset {
    ENGINE_TYPE(Material)
public:
    template <class V> void Reflect(V& v) {
        v("color", color);
        v("baseMap", baseMap);
        v("normalMap", normalMap);
        v("shader", shader);
        v("smoothness", smoothness);
    }
    void OnLoaded() override;

    Vector4 Color() const { return color; }
    void SetColor(const Vector4& rgba) { color = rgba; }
    float Smoothness() const { return smoothness; }
    void SetSmoothness(float value) { smoothness = value; }

    // Texture slots by their conventional property names: "_BaseMap" (or "_MainTex")
    // and "_BumpMap" (or "_NormalMap"). An unknown property is logged and ignored.
    const std::string& Texture(std::string_view property) const;
    void SetTexture(std::string_view property, std::string textureName);
    const std::string& BaseMap() const { return baseMap; }
    const std::string& NormalMap() const { return normalMap; }

    const std::string& Shader() const { return shader; }
    // An unknown shader name is logged and drawn as "standard".
    void SetShader(std::string shaderName);
    ShaderKind Kind() const { return kind; }
    bool IsTransparent() const { return color.w < 0.999f; }

    // A runtime variant with the same look, alive as long as the process (like the
    // authored materials it comes from), so that any number of renderers can share it.
    Material* Copy() const;
    // A variant owned by the caller, for a renderer's own instance.
    std::unique_ptr<Material> Clone() const;

    // What renderers draw with when they have no material.
    static const Material& Default();

private:
    std::string* Slot(std::string_view property);

    Vector4 color{1, 1, 1, 1};
    std::string baseMap;
    std::string normalMap;
    std::string shader = "standard";
    float smoothness = 0.2f;
    ShaderKind kind = ShaderKind::Standard;
};

} // namespace Engine
