/*
 * Puts the group's sticker material on the box, or folds the sticker away when there is none.
 */
#include "box/BoxGroupSticker.h"

#include "data/ItemGroupDefinition.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(BoxGroupSticker)

void BoxGroupSticker::SetMaterials(ItemGroupDefinition* group) {
    Engine::Material* sticker = group ? group->GetStickerMaterial() : nullptr;
    if (!sticker) {
        state = State::Folded;
        gameObject()->SetActive(false);
        return;
    }
    // Without a renderer only the material is skipped; the sticker still becomes Standard and
    // active.
    if (Engine::MeshRenderer* renderer = FirstRenderer()) renderer->SetSharedMaterial(sticker);
    state = State::Standard;
    gameObject()->SetActive(true);
}

} // namespace Zarel
