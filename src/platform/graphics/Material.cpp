/*
 * Keeps a material's shader name and its parsed kind in step, maps texture property names onto two
 * string fields, and makes variants. Loading and SetShader share one path, so authored names are
 * checked like those set in code. Copy stores a Clone in a process-wide list, while Clone itself
 * leaves ownership to the caller.
 */
#include "platform/graphics/Material.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

#include <vector>

namespace Engine {

ENGINE_REGISTER_ASSET(Material)

namespace {
// Held by pointer, so a variant handed out stays put when the vector grows.
std::vector<std::unique_ptr<Material>>& RuntimeVariants() {
    static std::vector<std::unique_ptr<Material>> variants;
    return variants;
}
} // namespace

void Material::OnLoaded() {
    SetShader(shader);
}

void Material::SetShader(std::string shaderName) {
    if (!EnumNames<ShaderKind>::Parse(shaderName, kind)) {
        Log::Error("material " + Name() + ": unknown shader \"" + shaderName +
                   "\", drawn as standard");
        kind = ShaderKind::Standard;
    }
    // An unknown name is kept as given, so Shader() can differ from what Kind() draws.
    shader = std::move(shaderName);
}

std::string* Material::Slot(std::string_view property) {
    if (property == "_BaseMap" || property == "_MainTex") return &baseMap;
    if (property == "_BumpMap" || property == "_NormalMap") return &normalMap;
    Log::Error("material " + Name() + ": no texture property " + std::string(property));
    return nullptr;
}

const std::string& Material::Texture(std::string_view property) const {
    static const std::string none;
    const std::string* slot = const_cast<Material*>(this)->Slot(property);
    return slot ? *slot : none;
}

void Material::SetTexture(std::string_view property, std::string textureName) {
    if (std::string* slot = Slot(property)) *slot = std::move(textureName);
}

std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    StaticType().copy(*this, *copy);
    // The kind is not a reflected field, so it is carried over by hand.
    copy->kind = kind;
    copy->SetName(Name());
    return copy;
}

Material* Material::Copy() const {
    RuntimeVariants().push_back(Clone());
    return RuntimeVariants().back().get();
}

const Material& Material::Default() {
    static const Material fallback;
    return fallback;
}

} // namespace Engine
