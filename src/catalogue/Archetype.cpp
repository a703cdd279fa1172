/*
 * Chooses the part a box carries. Awake switches the child parts off; SetItemPart then looks for
 * the wanted id among them, turns to the catalogue, and at last leaves it to chance. The result is
 * only stored in `activePart`, and nothing here makes it visible.
 */
#include "catalogue/Archetype.h"

#include "catalogue/ItemDB.h"
#include "framework/ArrayExtensions.h"
#include "items/ItemPart.h"
#include "platform/assets/ObjectTree.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

namespace Zarel {
ENGINE_REGISTER_COMPONENT(Archetype)

// The archetype's own mesh only marks the content's place while authoring. The parts'
// meshes are left alone: switching one off would leave that content invisible.
void Archetype::Awake() {
    for (Engine::MeshRenderer* renderer : GetComponentsInChildren<Engine::MeshRenderer>())
        if (!renderer->GetComponentInParent<ItemPart>()) {
            // The search ends at the first renderer outside the parts, so further ones stay as
            // they were.
            renderer->SetEnabled(false);
            break;
        }
    for (ItemPart* part : GetAllParts())
        part->gameObject()->SetActive(false);
}

std::vector<ItemPart*> Archetype::GetAllParts() const {
    return GetComponentsInChildren<ItemPart>(true);
}

void Archetype::SetItemPart(const std::string& partId) {
    SetItemPart(partId, ItemDB::Game());
}

void Archetype::SetItemPart(const std::string& partId, const ItemDB* catalogue) {
    if (ItemPart* child = FindChildPart(partId))
        activePart = child;
    else if (ItemPart* copy = CopyCataloguePart(partId, catalogue))
        activePart = copy;
    else
        activePart = Base::ArrayExtensions::GetRandom(GetAllParts());
}

ItemPart* Archetype::FindChildPart(const std::string& partId) const {
    // Should two parts share an id, the first one listed wins.
    for (ItemPart* part : GetAllParts())
        if (part->Id() == partId) return part;
    return nullptr;
}

ItemPart* Archetype::CopyCataloguePart(const std::string& partId, const ItemDB* catalogue) {
    ItemPart* source = catalogue ? catalogue->GetItemPart(partId) : nullptr;
    if (!source) return nullptr;
    // Being parented here, the copy is listed by GetAllParts from now on, so later calls can pick
    // it too, even at random.
    Engine::GameObject* copy = Engine::Instantiate(*source->gameObject(), transform()->Position(),
                                                   transform()->Rotation(), transform());
    copy->SetName(partId);
    return copy->GetComponent<ItemPart>();
}

} // namespace Zarel
