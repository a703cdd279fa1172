#pragma once

#include "framework/Ids.h"
#include "platform/math/Math.h"
#include "platform/reflect/RuntimeField.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace Engine {
class MeshRenderer;
class Transform;
} // namespace Engine

namespace Zarel {

class HouseUi;
class Item;
class ItemGroupDefinition;
class RoomChain;
class RoomElementOnDemand;

// One themed room of the house: a group of furniture items in the room group's look.
// The house numbers its rooms on the template; copies carry the numbers.
//
// A locked room shows its chain, no items and no tags, and is drawn grey. An open room
// shows the items the player owns (and has seen revealed) and, in the place of each
// other item, its rarity tag.
class Room : public Engine::Component {
    ENGINE_TYPE(Room)
public:
    enum class RoomState { Locked = 0, Open = 1 };

    // What a room's label says about a room group whose items this room still misses.
    struct RoomUiVendorData {
        Engine::Ref<ItemGroupDefinition> vendor;
        int missingItemCount = 0;
    };

    template <class V> void Reflect(V& v) {
        Component::Reflect(v);
        Engine::RuntimeField(v, "id", id);
        v("group", group);
        v("chain", chain);
        v("fxChainOpen", fxChainOpen);
        v("uiTextColor", uiTextColor);
        v("uiBackgroundColor", uiBackgroundColor);
        v("uiBackgroundShadowColor", uiBackgroundShadowColor);
        v("uiCenter", uiCenter);
        v("itemsToOpenOverride", itemsToOpenOverride);
        v("roomCompleteSfx", roomCompleteSfx);
        v("rarityTag", rarityTag);
        Engine::RuntimeField(v, "totalItemsToOpen", totalItemsToOpen);
        Engine::RuntimeField(v, "unlocksOnLevel", unlocksOnLevel);
        v("itemTagSpawnSfx", itemTagSpawnSfx);
    }

    const RoomId& Id() const { return id; }
    ItemGroupDefinition* Group() const { return group.Get(); }
    RoomChain* Chain() const { return chain.Get(); }
    int ItemsToOpenOverride() const { return itemsToOpenOverride; }
    int TotalItemsToOpen() const { return totalItemsToOpen; }
    int UnlocksOnLevel() const { return unlocksOnLevel; }
    RoomState State() const { return state; }
    Engine::Vector4 UITextColor() const { return uiTextColor; }
    Engine::Vector4 UiBackgroundColor() const { return uiBackgroundColor; }
    Engine::Vector4 UiBackgroundShadowColor() const { return uiBackgroundShadowColor; }
    // The world position the room's label hangs at.
    Engine::Vector3 UICenter() const;

    // The id is the object's name.
    void InitWithId(int itemsToOpen, int unlocksOn);

    // Every item among the room's descendants, inactive ones included, in hierarchy order.
    const std::vector<Engine::Ref<Item>>& Items();
    int ItemCount() { return static_cast<int>(Items().size()); }
    // The items whose object is active: the ones the room shows.
    int OpenItemCount();
    bool HasItem(const ItemId& itemId) { return GetItem(itemId) != nullptr; }
    Item* GetItem(const ItemId& itemId);
    // The template of the tags that stand in the places of missing items.
    Engine::GameObject* RarityTagFab() const { return rarityTag.Get(); }
    // The tag that stands in an item's place while the player does not own it.
    Engine::GameObject* TagOf(const Item& item) const;

    void SetOpen(bool open);
    // Shows exactly the owned items of an open room and the tags of the others; a
    // locked room only hides its tags.
    void UpdateRoom(std::span<const ItemId> ownedItems);
    void Open() { StartRoutine(OpenCo()); }
    Engine::Routine OpenCo();
    void SetRoomDecorationState(int state);
    void ShowAllItems();
    void HideAllItemsAndTags();
    // Drops one owned item into view; nothing at all for an item of another room or in a
    // locked room.
    void RevealItem(const ItemId& itemId);
    void SetRoomElementsOnDemand(bool active);
    void ScrollSnapStarted();
    void ScrollSnapped() {}

    // The overlay the opening sequence talks to (the house hands its own down).
    void SetUi(HouseUi* overlay);
    // The renderers drawn grey while the room is locked.
    std::size_t GreyedRendererCount() const { return stdShaders.size(); }

protected:
    void Awake() override;

private:
    void MakeRarityTags();
    void SetOpenLook();
    void SetLockedLook();
    void RememberStandardShaders();
    void SetAllItemsActive(bool active);
    void SetAllTagsActive(bool active);

    RoomId id;
    Engine::Ref<ItemGroupDefinition> group;
    Engine::Ref<RoomChain> chain;
    Engine::Ref<Engine::GameObject> fxChainOpen;
    Engine::Vector4 uiTextColor{1, 1, 1, 1};
    Engine::Vector4 uiBackgroundColor{0.3f, 0.3f, 0.3f, 1};
    Engine::Vector4 uiBackgroundShadowColor{0, 0, 0, 0.35f};
    Engine::Ref<Engine::Transform> uiCenter;
    std::vector<Engine::Ref<Item>> items;
    int itemsToOpenOverride = 0;
    std::string roomCompleteSfx;
    Engine::Ref<Engine::GameObject> rarityTag;
    int totalItemsToOpen = 0;
    int unlocksOnLevel = 0;
    std::string itemTagSpawnSfx;
    std::vector<std::pair<Engine::Ref<Engine::MeshRenderer>, std::vector<std::string>>> stdShaders;
    std::map<const Item*, Engine::Ref<Engine::GameObject>> itemsToRarityTags;
    RoomState state = RoomState::Locked;
    std::vector<Engine::Ref<RoomElementOnDemand>> roomElementsOnDemand;
    Engine::Ref<HouseUi> ui;
};

} // namespace Zarel
