#pragma once

#include "framework/Ids.h"
#include "platform/math/Math.h"
#include "platform/reflect/RuntimeField.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <span>
#include <string>
#include <vector>

namespace Zarel {

class ItemGroupDefinition;
class ItemPart;
class ItemRarity;

// A piece of furniture or decoration assembled from parts, one part per opened box.
// The template is read by the catalogue, copied into build slots with only the parts
// found so far showing, and its parts are copied into boxes.
//
// A part's index is its position among the parts that were active when they were
// found, in child order; build slots store these indices.
class Item : public Engine::Component {
    ENGINE_TYPE(Item)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        Engine::RuntimeField(v, "id", id);
        Engine::RuntimeField(v, "parts", parts);
        Engine::RuntimeField(v, "roomGroup", roomGroup);
        v("rarity", rarity);
    }

    const ItemId& Id() const { return id; }
    ItemGroupDefinition* RoomGroup() const { return roomGroup.Get(); }
    ItemRarity* Rarity() const { return rarity.Get(); }
    int Count();

    // The id is the object's name, so copies of a template share their template's id.
    void InitWithId();
    // Readies a template: parts found, id set, room group set (none for items of no room).
    void InitAsFab(ItemGroupDefinition* group);
    // The part list becomes the active parts among the children, in child order.
    void FindParts();

    void HideAllParts();
    void ShowAllParts();
    void ShowPart(const std::string& partId);
    // Only the parts at the given indices stay active; indices outside the list are ignored.
    void ActivePartsFromIndices(std::span<const int> indices);
    bool PartIsActive(const std::string& partId);
    // The part's pose as a matrix, in the world or under its parent; all zeros when the
    // item has no part of that id.
    Engine::Matrix4 GetPartPlacement(const std::string& partId);
    Engine::Matrix4 GetLocalPartPlacement(const std::string& partId);
    std::vector<std::string> GetPartIds();
    int GetPartIndex(const std::string& partId);

    void ShowRarityTag();
    void HideRaritytag();

private:
    // The cached part list, found again when it is empty or one of its parts is gone.
    const std::vector<Engine::Ref<ItemPart>>& Parts();
    ItemPart* FindPart(const std::string& partId);
    void SetAllPartsActive(bool active);

    ItemId id;
    std::vector<Engine::Ref<ItemPart>> parts;
    Engine::Ref<ItemGroupDefinition> roomGroup;
    Engine::Ref<ItemRarity> rarity;
};

} // namespace Zarel
