#pragma once

#include "framework/Ids.h"
#include "platform/event/Event.h"
#include "platform/graphics/Bounds.h"
#include "platform/math/Math.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "presentation/BlinkFxBase.h"

#include <string>

namespace Engine {
class MeshRenderer;
class SelectableByFinger;
} // namespace Engine

namespace Zarel {

class Archetype;
class ItemPart;
class ItemRarity;

// The foam block inside a box that holds its content. It hides the content until it
// explodes and reports every tap on it; what a tap means is the box's decision.
class Styrofoam : public Engine::Component {
    ENGINE_TYPE(Styrofoam)
public:
    static constexpr float BopScale = 1.05f;
    static constexpr float BopUpSeconds = 0.02f;
    static constexpr float BopDownSeconds = 0.1f;

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        v("mesh", mesh);
        v("explodeFx", explodeFx);
        v("rareShineFx", rareShineFx);
        v("epicShineFx", epicShineFx);
        v("redBlink", redBlink);
        v("selectable", selectable);
    }

    // The archetype carries the part with that id; the content shows only when `hide`
    // is false (or once the block explodes).
    void SetItemPart(const std::string& id, bool hide);
    ItemPart* GetItemPart() const;
    ArchetypeId GetArchetypeId() const;

    // The flaps are open: the block may be tapped away now.
    void SetReady() { ready = true; }
    bool IsReady() const { return ready; }
    // Rare and epic contents shine through the foam.
    void ShowShine(const ItemRarity* rarity);
    // A wrong tap flashes the foam red.
    void Blink();
    BlinkFxBase* RedBlink() const { return redBlink.Get(); }
    void Bop(int tapCount);
    void Explode();
    bool HasExploded() const { return exploded; }

    Engine::Vector3 GetCenter() const { return WorldBounds().center; }
    Engine::Bounds WorldBounds() const;
    Engine::MeshRenderer* Mesh() const { return mesh.Get(); }

    void OnSelected() {}
    // A finger that selected the block came up: a tap reports its screen position.
    void OnDeselect();

    // The screen position of a tap, as (x, y, 0).
    Engine::Event<Engine::Vector3> tapped;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Archetype* FindArchetype() const;

    Engine::Ref<Engine::MeshRenderer> mesh;
    Engine::Ref<Engine::GameObject> explodeFx;
    Engine::Ref<Engine::GameObject> rareShineFx;
    Engine::Ref<Engine::GameObject> epicShineFx;
    Engine::Ref<BlinkFxBase> redBlink;
    Engine::Ref<Engine::SelectableByFinger> selectable;

    Engine::Ref<Archetype> archetype;
    Engine::TweenHandle bopSequence;
    bool ready = false;
    bool exploded = false;
};

} // namespace Zarel
