/*
 * Carries a room's style number over to the materials of meshes or to the visibility of an object.
 */
#include "house/RoomDecorator.h"

#include "platform/graphics/MeshRenderer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(RoomDecoratorMaterial)
ENGINE_REGISTER_COMPONENT(RoomDecoratorDualMaterials)
ENGINE_REGISTER_COMPONENT(RoomDecoratorObject)

namespace {
// Returns a reference to one of its arguments, so no material pair is copied; the arguments must
// outlive its use, as the members passed here do.
template <class T> const T& Pick(int state, const T& m0, const T& m1, const T& m2) {
    if (state == 2) return m2;
    if (state == 1) return m1;
    return m0;
}
} // namespace

void RoomDecoratorMaterial::SetState(int state) {
    Engine::Material* material = Pick(state, m0, m1, m2).Get();
    for (const Engine::Ref<Engine::MeshRenderer>& mesh : meshes)
        if (mesh) mesh->SetSharedMaterial(material);
}

void RoomDecoratorDualMaterials::SetState(int state) {
    const DoubleMaterial& pair = Pick(state, m0, m1, m2);
    for (const Engine::Ref<Engine::MeshRenderer>& mesh : meshes)
        if (mesh) mesh->SetSharedMaterials({pair.material0.Get(), pair.material1.Get()});
}

void RoomDecoratorObject::SetState(int state) {
    const bool active =
        (state == 0 && active0) || (state == 1 && active1) || (state == 2 && active2);
    // This may switch off the decorator's own object, so a caller has to search inactive objects
    // too, as Room does.
    gameObject()->SetActive(active);
}

} // namespace Zarel
