#pragma once

#include "platform/graphics/Bounds.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <string>

namespace Zarel {

class ItemRarity;
class RarityTagSpawn;

// One part of an item, placed where it sits on the finished item. Its id is its
// object's name, unique across the catalogue by authoring.
class ItemPart : public Engine::Component {
    ENGINE_TYPE(ItemPart)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("tagSpawn", tagSpawn);
    }

    const std::string& Id() const { return gameObject()->Name(); }

    // The union of the bounds of the part's mesh renderers: world boxes, or each
    // renderer's own box. Empty bounds at the origin for a part without renderers.
    Engine::Bounds GetWorldBounds() const;
    Engine::Bounds GetLocalBounds() const;

    // Shows the tag in the rarity the game's catalogue gives this part; nothing when it
    // gives none. `localScale` is the tag's size in the world.
    void ShowRarityTag(const ItemRarity* rarity, float localScale = 1);
    void HideRarityTag();
    RarityTagSpawn* TagSpawn() const { return tagSpawn.Get(); }

private:
    template <class BoundsOf> Engine::Bounds UnionOfRenderers(BoundsOf&& boundsOf) const;

    Engine::Ref<RarityTagSpawn> tagSpawn;
};

} // namespace Zarel
