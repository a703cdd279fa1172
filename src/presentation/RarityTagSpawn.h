#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Zarel {

class ItemRarity;

// The point above an item part (or a box) where its rarity tag pops up. The tag is
// made from `fab` the first time it is shown, set to that rarity and kept: a tag shown
// again with another rarity keeps its first look.
class RarityTagSpawn : public Engine::Component {
    ENGINE_TYPE(RarityTagSpawn)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("fab", fab);
    }

    // Nothing happens while a tag is on or without a rarity; `localScale` is the size
    // the tag keeps in the world, whatever the scale of the spawn point's parent.
    void Show(const ItemRarity* rarity, bool tween, float localScale = 1);
    void Hide(bool tween);
    bool IsOn() const { return isOn; }
    Engine::GameObject* Fab() const { return fab.Get(); }
    // The tag made by the first Show; none before.
    Engine::GameObject* Tag() const { return rarityTag.Get(); }

protected:
    void Awake() override;

private:
    void MakeTag(const ItemRarity& rarity);
    float ScaleKeepingWorldSize(float localScale) const;

    Engine::Ref<Engine::GameObject> fab;
    Engine::Ref<Engine::GameObject> rarityTag;
    bool isOn = false;
};

} // namespace Zarel
