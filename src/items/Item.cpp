/*
 * Gives access to an item's parts by id or by their position in a cached list. Parts() hands out
 * that list, searching again when it is empty or a part is gone, and the lookups and switches go
 * through it. The search takes active parts only, so the list has to be filled before parts are
 * hidden, as InitAsFab does.
 */
#include "items/Item.h"

#include "data/ItemGroupDefinition.h"
#include "data/ItemRarity.h"
#include "items/ItemPart.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Zarel {
ENGINE_REGISTER_COMPONENT(Item)

int Item::Count() {
    return static_cast<int>(Parts().size());
}

void Item::InitWithId() {
    id = ItemId(gameObject()->Name());
}

void Item::InitAsFab(ItemGroupDefinition* group) {
    FindParts();
    InitWithId();
    roomGroup = group;
}

void Item::FindParts() {
    parts.clear();
    for (ItemPart* part : GetComponentsInChildren<ItemPart>(false))
        parts.emplace_back(part);
}

const std::vector<Engine::Ref<ItemPart>>& Item::Parts() {
    const bool anyGone =
        std::any_of(parts.begin(), parts.end(), [](const Engine::Ref<ItemPart>& p) { return !p; });
    // Callers use the parts without testing them, so a list with a missing part must not be handed
    // out.
    if (parts.empty() || anyGone) FindParts();
    return parts;
}

ItemPart* Item::FindPart(const std::string& partId) {
    for (const Engine::Ref<ItemPart>& part : Parts())
        if (part->Id() == partId) return part.Get();
    return nullptr;
}

void Item::SetAllPartsActive(bool active) {
    for (const Engine::Ref<ItemPart>& part : Parts())
        part->gameObject()->SetActive(active);
}

void Item::HideAllParts() {
    SetAllPartsActive(false);
}

void Item::ShowAllParts() {
    SetAllPartsActive(true);
}

void Item::ShowPart(const std::string& partId) {
    // Goes on after a match, so parts that share an id all show, while FindPart stops at the
    // first.
    for (const Engine::Ref<ItemPart>& part : Parts())
        if (part->Id() == partId) part->gameObject()->SetActive(true);
}

void Item::ActivePartsFromIndices(std::span<const int> indices) {
    // Hiding comes first, and it also fills an empty list while the parts are still active. Given
    // the indices 0, 2 and 7 for four parts, 7 is skipped.
    HideAllParts();
    const auto& list = Parts();
    for (const int index : indices)
        if (index >= 0 && index < static_cast<int>(list.size()))
            list[static_cast<std::size_t>(index)]->gameObject()->SetActive(true);
}

bool Item::PartIsActive(const std::string& partId) {
    const ItemPart* part = FindPart(partId);
    return part && part->gameObject()->ActiveSelf();
}

Engine::Matrix4 Item::GetPartPlacement(const std::string& partId) {
    const ItemPart* part = FindPart(partId);
    // An all-zero matrix marks an unknown part; a real placement has a 1 in its last corner.
    if (!part) return Engine::Matrix4(0.0f);
    const Engine::Transform* t = part->transform();
    return Engine::TRS(t->Position(), t->Rotation(), t->LossyScale());
}

Engine::Matrix4 Item::GetLocalPartPlacement(const std::string& partId) {
    const ItemPart* part = FindPart(partId);
    if (!part) return Engine::Matrix4(0.0f);
    const Engine::Transform* t = part->transform();
    return Engine::TRS(t->LocalPosition(), t->LocalRotation(), t->LocalScale());
}

std::vector<std::string> Item::GetPartIds() {
    std::vector<std::string> ids;
    for (const Engine::Ref<ItemPart>& part : Parts())
        ids.push_back(part->Id());
    return ids;
}

int Item::GetPartIndex(const std::string& partId) {
    const auto& list = Parts();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->Id() == partId) return static_cast<int>(i);
    return -1;
}

void Item::ShowRarityTag() {
    const auto& list = Parts();
    if (list.empty()) return;
    const float itemScale = transform()->LocalScale().x;
    // Passes the factor that cancels the item's x scale, 2 for an item at 0.5. A zero scale gives
    // 1, as it has no inverse.
    list.front()->ShowRarityTag(Rarity(), itemScale != 0 ? 1.0f / itemScale : 1.0f);
}

void Item::HideRaritytag() {
    const auto& list = Parts();
    if (!list.empty()) list.front()->HideRarityTag();
}

} // namespace Zarel
