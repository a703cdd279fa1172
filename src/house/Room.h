#pragma once

#include "framework/Ids.h"
#include "platform/reflect/RuntimeField.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Zarel {

class Item;
class ItemGroupDefinition;

// One themed room of the house: a group of furniture items in the room group's look.
// The house numbers its rooms on the template; copies carry the numbers.
class Room : public Engine::Component {
    ENGINE_TYPE(Room)
public:
    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        Engine::RuntimeField(v, "id", id);
        v("group", group);
        v("itemsToOpenOverride", itemsToOpenOverride);
        Engine::RuntimeField(v, "totalItemsToOpen", totalItemsToOpen);
        Engine::RuntimeField(v, "unlocksOnLevel", unlocksOnLevel);
    }

    const RoomId& Id() const { return id; }
    ItemGroupDefinition* Group() const { return group.Get(); }
    int ItemsToOpenOverride() const { return itemsToOpenOverride; }
    int TotalItemsToOpen() const { return totalItemsToOpen; }
    int UnlocksOnLevel() const { return unlocksOnLevel; }

    // The id is the object's name.
    void InitWithId(int itemsToOpen, int unlocksOn);

    // Every item among the room's descendants, inactive ones included, in hierarchy order.
    const std::vector<Engine::Ref<Item>>& Items();
    int ItemCount() { return static_cast<int>(Items().size()); }
    bool HasItem(const ItemId& itemId) { return GetItem(itemId) != nullptr; }
    Item* GetItem(const ItemId& itemId);

private:
    RoomId id;
    Engine::Ref<ItemGroupDefinition> group;
    std::vector<Engine::Ref<Item>> items;
    int itemsToOpenOverride = 0;
    int totalItemsToOpen = 0;
    int unlocksOnLevel = 0;
};

} // namespace Zarel
