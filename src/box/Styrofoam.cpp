/*
 * Holds a box's content inside a foam block and turns finger input into taps. SetItemPart fills
 * the archetype found among the children, Explode swaps the foam for that content, and OnDeselect
 * passes a tap on through the tapped event. Neither the ready flag nor the exploded flag is
 * checked here, so listeners have to decide what a tap may do.
 */
#include "box/Styrofoam.h"

#include "catalogue/Archetype.h"
#include "catalogue/ItemDB.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/touch/SelectableByFinger.h"
#include "platform/touch/TouchSystem.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(Styrofoam)

namespace {
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

void Styrofoam::Awake() {
    archetype = FindArchetype();
    SetActive(epicShineFx, false);
    SetActive(rareShineFx, false);
    SetActive(explodeFx, false);
    if (!selectable) {
        Engine::Log::Error("Styrofoam " + gameObject()->Name() +
                           ": no selectable; the block takes no taps");
        return;
    }
    selectable->onSelected.AddListener(this, &Styrofoam::OnSelected);
    selectable->onDeselected.AddListener(this, &Styrofoam::OnDeselect);
}

void Styrofoam::OnDestroy() {
    if (!selectable) return;
    selectable->onSelected.RemoveListener(this, &Styrofoam::OnSelected);
    selectable->onDeselected.RemoveListener(this, &Styrofoam::OnDeselect);
}

Archetype* Styrofoam::FindArchetype() const {
    return GetComponentInChildren<Archetype>(true);
}

void Styrofoam::SetItemPart(const std::string& id, bool hide) {
    archetype = FindArchetype();
    if (!archetype) {
        Engine::Log::Error("Styrofoam " + gameObject()->Name() +
                           ": no archetype to hold the content " + id);
        return;
    }
    archetype->SetItemPart(id);
    archetype->gameObject()->SetActive(!hide);
}

ItemPart* Styrofoam::GetItemPart() const {
    return archetype ? archetype->GetItemPart() : nullptr;
}

ArchetypeId Styrofoam::GetArchetypeId() const {
    return archetype ? archetype->Id() : ArchetypeId();
}

void Styrofoam::ShowShine(const ItemRarity* rarity) {
    const ItemDB* catalogue = ItemDB::Game();
    if (!rarity || !catalogue) return;
    // Compared by address: the rarity must be the catalogue's own object. A rarity that is neither
    // of the two lights nothing.
    if (rarity == catalogue->Rare())
        SetActive(rareShineFx, true);
    else if (rarity == catalogue->Epic())
        SetActive(epicShineFx, true);
}

void Styrofoam::Blink() {
    if (redBlink) redBlink->Trigger();
}

// Restarted from the current scale, so quick taps never pump the block up.
void Styrofoam::Bop(int) {
    // The old sequence is killed first so that two never drive the same scale. A tap at scale 1.03
    // grows from there to 1.05 and settles at 1, in 0.12 seconds overall.
    bopSequence.Kill();
    bopSequence = Engine::Tweens::Sequence()
                      .Append(Engine::Tweens::Scale(transform(), BopScale, BopUpSeconds))
                      .Append(Engine::Tweens::Scale(transform(), 1.0f, BopDownSeconds))
                      .SetLink(Life());
}

void Styrofoam::Explode() {
    exploded = true;
    if (archetype) archetype->gameObject()->SetActive(true);
    // Just the renderer is switched off; deactivating the whole object would hide the content
    // beneath it too.
    if (mesh) mesh->SetEnabled(false);
    SetActive(explodeFx, true);
}

Engine::Bounds Styrofoam::WorldBounds() const {
    // Without a mesh the bounds have no size but still sit at the block's position, so GetCenter
    // keeps a usable point.
    return mesh ? mesh->WorldBounds() : Engine::Bounds{transform()->Position(), {0, 0, 0}};
}

void Styrofoam::OnDeselect() {
    for (const Engine::Finger* finger : Engine::TouchSystem::Current().Fingers()) {
        // A finger lifted without a tap reports nothing, and the first tapping finger ends the
        // search, so one deselect raises at most one event.
        if (!finger->Tap()) continue;
        const Engine::Vector2 screen = finger->ScreenPosition();
        tapped.Invoke({screen.x, screen.y, 0});
        return;
    }
}

} // namespace Zarel
