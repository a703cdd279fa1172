/*
 * Colours a flat picture of a container from the template's own renderers or from a room group.
 * Show first checks that the template really carries a Container and hides the picture if not;
 * then Paint colours body and lid, and the sticker follows the group.
 */
#include "ui/OrderContainerIcon.h"

#include "data/ItemGroupDefinition.h"
#include "orders/Container.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(OrderContainerIcon)

namespace {
// The group's colour wins over the renderer's override; with neither, the image keeps the colour
// it had.
void Paint(Engine::UiImage* image, const Engine::MeshRenderer* renderer,
           const ItemGroupDefinition* group) {
    if (!image) return;
    if (group)
        image->SetColor(group->ContainerColor());
    else if (renderer && renderer->HasColorOverride())
        image->SetColor(renderer->ColorOverride());
}
} // namespace

void OrderContainerIcon::Show(const Engine::GameObject* containerFab,
                              const ItemGroupDefinition* roomGroup) {
    const Container* container = containerFab ? containerFab->GetComponent<Container>() : nullptr;
    gameObject()->SetActive(container != nullptr);
    if (!container) {
        // A null template is a normal way to hide the picture, so only an object without a
        // Container is logged.
        if (containerFab)
            Engine::Log::Error("OrderContainerIcon: " + containerFab->Name() +
                               " is not a container template");
        return;
    }
    Paint(body.Get(), container->Body(), roomGroup);
    Paint(lid.Get(), container->Lid(), roomGroup);
    if (sticker) {
        const Engine::Material* material = roomGroup ? roomGroup->GetStickerMaterial() : nullptr;
        // The sticker shows only for a group that has a sticker material, so it is switched off
        // again when the next order has none.
        sticker->gameObject()->SetActive(material != nullptr);
        if (material) sticker->SetColor(material->Color());
    }
}

} // namespace Zarel
