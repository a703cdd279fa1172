/*
 * Paints a tag from a rarity: the body and the title's plate take the same background colour, so
 * that they read as one piece, and the title takes the rarity's text and text colour. Either part
 * may be unassigned and is then skipped.
 */
#include "presentation/RarityTag.h"

#include "data/ItemRarity.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/WorldText.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(RarityTag)
ENGINE_REGISTER_COMPONENT(RarityTagRoom)

void RarityTag::Set(const ItemRarity* rarity) {
    if (!rarity) {
        Engine::Log::Error("RarityTag " + gameObject()->Name() +
                           ": no rarity to show; the tag keeps its look");
        return;
    }
    if (tagBody) tagBody->SetColor(rarity->TagBg());
    if (tagTitle) {
        tagTitle->SetText(rarity->Title());
        tagTitle->SetPlateColor(rarity->TagBg());
        tagTitle->SetColor(rarity->BuildSlotProgressText());
    }
}

} // namespace Zarel
