#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Engine {
class MeshRenderer;
class WorldText;
} // namespace Engine

namespace Zarel {

class ItemRarity;

// A tag that says how rare an item is: its body wears the rarity's tag colour and its
// title, a label in the world, reads the rarity's title on a plate of the same colour
// in the rarity's text colour. Item parts and boxes carry it through a RarityTagSpawn.
class RarityTag : public Engine::Component {
    ENGINE_TYPE(RarityTag)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("tagBody", tagBody);
        v("tagTitle", tagTitle);
    }

    void Set(const ItemRarity* rarity);
    Engine::MeshRenderer* TagBody() const { return tagBody.Get(); }
    Engine::WorldText* TagTitle() const { return tagTitle.Get(); }

private:
    Engine::Ref<Engine::MeshRenderer> tagBody;
    Engine::Ref<Engine::WorldText> tagTitle;
};

// The same tag where a room shows the place of an item the player does not own yet.
class RarityTagRoom : public RarityTag {
    ENGINE_TYPE(RarityTagRoom)
public:
    template <class V> void Reflect(V& v) { RarityTag::Reflect(v); }
};

} // namespace Zarel
