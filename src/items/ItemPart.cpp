/*
 * Measures a part by merging the boxes of the mesh renderers found under it, and passes rarity tag
 * requests on to its tag spawner. Both bounds methods share one template and differ only in which
 * box they read from a renderer.
 */
#include "items/ItemPart.h"

#include "data/ItemRarity.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/reflect/Reflect.h"
#include "presentation/RarityTagSpawn.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(ItemPart)

template <class BoundsOf> Engine::Bounds ItemPart::UnionOfRenderers(BoundsOf&& boundsOf) const {
    Engine::BoundsBuilder bounds;
    for (const Engine::MeshRenderer* renderer : GetComponentsInChildren<Engine::MeshRenderer>())
        bounds.Add(boundsOf(*renderer));
    return bounds.Result();
}

Engine::Bounds ItemPart::GetWorldBounds() const {
    return UnionOfRenderers(
        [](const Engine::MeshRenderer& renderer) { return renderer.WorldBounds(); });
}

Engine::Bounds ItemPart::GetLocalBounds() const {
    // The boxes are merged as they stand, each in its own renderer's space, so offsets between the
    // renderers do not enter the result.
    return UnionOfRenderers(
        [](const Engine::MeshRenderer& renderer) { return renderer.LocalBounds(); });
}

void ItemPart::ShowRarityTag(const ItemRarity* rarity, float localScale) {
    // Without a rarity or a spawner nothing is called, so a tag already showing is not hidden by
    // this.
    if (rarity && tagSpawn) tagSpawn->Show(rarity, true, localScale);
}

void ItemPart::HideRarityTag() {
    if (tagSpawn) tagSpawn->Hide(true);
}

} // namespace Zarel
